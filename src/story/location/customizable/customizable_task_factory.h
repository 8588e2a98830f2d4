// Makes the tasks of customization, the player's and the story's.
#pragma once

#include "base/math.h"
#include "core/feature/factory.h"

namespace calverin {

class CustomizationNotAllowedTask;
class DelayBeforeShowCustomizationWindowTask;
class ICustomizableArrow;
class ICustomizableObject;
class ITask;
class IUICustomizationWindow;
class NotAllowedLabel;
template <class TView>
class SpareViews;

// Keeps no customization state: each call gives a new task, so callers that must not run two at
// once, as with the long press delay, have to hold on to the task themselves.
class CustomizableTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    /// `position` is the world point that was pressed.
    Ref<DelayBeforeShowCustomizationWindowTask> CreateDelayBeforeShowCustomizationWindow(
        Ref<ICustomizableObject> customizableObject, Ref<SpareViews<ICustomizableArrow>> arrows, const Vec3& position);
    Ref<CustomizationNotAllowedTask> CreateCustomizationNotAllowed(
        const Vec3& position, Ref<SpareViews<NotAllowedLabel>> notAllowedLabelsPool);

    // The window is brought by the caller, who also disposes of it; the factory makes only the
    // task that uses it.
    Ref<ITask> CreateShowCustomizationWindow(Ref<IUICustomizationWindow> window,
                                             Ref<ICustomizableObject> customizableObject, bool storyMode);
    // With `opening` the HUD's bottom row leaves before the window's content rises; without it the
    // content leaves first and the row returns.
    Ref<ITask> CreateOpenCloseAnimation(Ref<IUICustomizationWindow> window, bool opening, bool storyMode);

    Ref<ITask> CreateRestoreCustomizableObjectsStatesByStoryTask(std::vector<std::string> customizedObjects,
                                                                 std::vector<std::string> customizedByChapter,
                                                                 std::string locationUid);
    Ref<ITask> CreateCleanCustomizableObject(Ref<ICustomizableObject> customizableObject);
    // Takes the same window as the task that shows it, though the choice is only framed here.
    Ref<ITask> CreateFrameStoryChoice(Ref<IUICustomizationWindow> window, std::string objectUid,
                                      std::string locationUid);
    Ref<ITask> CreateCustomizableStatePlay(std::string objectUid, std::string animationUid);
};

}  // namespace calverin
