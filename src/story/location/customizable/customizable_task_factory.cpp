/*
 * Makes each task by passing the caller's arguments on to Create, while the services that a task
 * needs come by injection. The arguments are those of the task's Setup, not of its constructor, so
 * a change to a Setup must be matched here. Nothing is run here: the caller gets the task and
 * executes it.
 */
#include "story/location/customizable/customizable_task_factory.h"

#include "story/location/customizable/customization_window_animation.h"
#include "story/location/customizable/long_tap_tasks.h"
#include "story/location/customizable/show_customization_window_task.h"
#include "story/location/customizable/story_customization_tasks.h"

namespace calverin {

// Returns the task's own type, not ITask, because the controller later asks it for
// customizableObject() to match a release and to open the window.
Ref<DelayBeforeShowCustomizationWindowTask> CustomizableTaskFactory::CreateDelayBeforeShowCustomizationWindow(
    Ref<ICustomizableObject> customizableObject, Ref<SpareViews<ICustomizableArrow>> arrows, const Vec3& position) {
    return Create<DelayBeforeShowCustomizationWindowTask>(std::move(customizableObject), std::move(arrows), position);
}

Ref<CustomizationNotAllowedTask> CustomizableTaskFactory::CreateCustomizationNotAllowed(
    const Vec3& position, Ref<SpareViews<NotAllowedLabel>> notAllowedLabelsPool) {
    return Create<CustomizationNotAllowedTask>(position, std::move(notAllowedLabelsPool));
}

Ref<ITask> CustomizableTaskFactory::CreateShowCustomizationWindow(Ref<IUICustomizationWindow> window,
                                                                  Ref<ICustomizableObject> customizableObject,
                                                                  bool storyMode) {
    return Create<ShowCustomizationWindowTask>(std::move(window), std::move(customizableObject), storyMode);
}

// One class plays both directions. The two flags are plain bools in the order of Setup, so
// swapping them would still compile and play the wrong animation.
Ref<ITask> CustomizableTaskFactory::CreateOpenCloseAnimation(Ref<IUICustomizationWindow> window, bool opening,
                                                             bool storyMode) {
    return Create<OpenCloseCustomizationWindowAnimation>(std::move(window), opening, storyMode);
}

// The two lists have the same type, so only their order tells them apart.
Ref<ITask> CustomizableTaskFactory::CreateRestoreCustomizableObjectsStatesByStoryTask(
    std::vector<std::string> customizedObjects, std::vector<std::string> customizedByChapter, std::string locationUid) {
    return Create<RestoreCustomizableObjectsStatesByStoryTask>(std::move(customizedObjects),
                                                               std::move(customizedByChapter), std::move(locationUid));
}

Ref<ITask> CustomizableTaskFactory::CreateCleanCustomizableObject(Ref<ICustomizableObject> customizableObject) {
    return Create<CleanCustomizableObjectTask>(std::move(customizableObject));
}

// Object first, then location: both are strings, and the compiler would not notice an exchange.
Ref<ITask> CustomizableTaskFactory::CreateFrameStoryChoice(Ref<IUICustomizationWindow> window, std::string objectUid,
                                                           std::string locationUid) {
    return Create<FrameStoryChoiceTask>(std::move(window), std::move(objectUid), std::move(locationUid));
}

Ref<ITask> CustomizableTaskFactory::CreateCustomizableStatePlay(std::string objectUid, std::string animationUid) {
    return Create<CustomizableStatePlayTask>(std::move(objectUid), std::move(animationUid));
}

}  // namespace calverin
