/*
 * Carries out a chapter script's changes to customizable objects: playing an animation on the
 * current look, cleaning the default look away, framing a choice at once, and bringing looks in
 * line with the story. Each task checks its input in Setup and does its work in DoExecuteIfSetup.
 * Those that are given an object's id look it up in the current scene view, and fail with separate
 * codes for a missing scene and a missing object. Looks that change are stored through the shared
 * object controller.
 */
#include "story/location/customizable/story_customization_tasks.h"

#include "localization/lang.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/scene/location/scene_view.h"
#include "story/location/customizable/choice_camera.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/location/location_views.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {

void CustomizableStatePlayTask::Setup(std::string objectUid, std::string animationUid) {
    _objectUid = RequireNotEmpty(std::move(objectUid), "objectUid");
    _animationUid = RequireNotEmpty(std::move(animationUid), "animationUid");
    SetupComplete();
}

void CustomizableStatePlayTask::DoExecuteIfSetup() {
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        FailWith(CustomizableErrorCode::SCENE_VIEW_NOT_FOUND, "Scene view not defined!",
                 Lang::animationErrorPlayFailedMsg);
    } else if (const Ref<ICustomizableObject> object = sceneView->GetView<ICustomizableObject>(_objectUid)) {
        // The task ends with the animation's own result, so a failure there becomes the failure of
        // this task.
        ExecuteChildTaskAndComplete(object->CreatePlayCurrentStateAnimation(_animationFactory, _animationUid));
    } else {
        FailWith(CustomizableErrorCode::OBJECT_VIEW_NOT_FOUND, "Customizable object not found!",
                 Lang::animationErrorPlayFailedMsg);
    }
}

void CleanCustomizableObjectTask::Setup(Ref<ICustomizableObject> customizableObject) {
    _customizableObject = Require(std::move(customizableObject), "customizableObject");
    SetupComplete();
}

void CleanCustomizableObjectTask::DoExecuteIfSetup() {
    // Cleaning has to finish before the first variant is set, so the rest of the work waits in
    // OnCleaned.
    ExecuteChildTask(_customizableObject->CreateCleanAction(_animationFactory),
                     Bind<&CleanCustomizableObjectTask::OnCleaned>(this));
}

void CleanCustomizableObjectTask::OnCleaned(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // A failed cleaning ends the task with the child's error, and the object's state is
        // neither changed nor saved.
        CompleteByChild(result);
    } else {
        _customizableObject->SetState(_animationFactory, 1, false,
                                      Bind<&CleanCustomizableObjectTask::OnSetStateComplete>(this));
    }
}

void CleanCustomizableObjectTask::OnSetStateComplete(const Result& result) {
    // An error is logged without stopping the task: the state is still saved and the task
    // succeeds.
    if (result.error()) {
        LogError(Concat("Set customizable object state failed: ", result.error()));
    }
    _customizableObjectController.SaveCustomizableObjectState(_customizableObject, {});
    Succeed();
}

void FrameStoryChoiceTask::Setup(Ref<IUICustomizationWindow> window, std::string objectUid, std::string locationUid) {
    _window = Require(std::move(window), "window");
    _objectUid = RequireNotEmpty(std::move(objectUid), "objectUid");
    // Unlike the object's id, the location's id is accepted even when empty.
    _locationUid = std::move(locationUid);
    SetupComplete();
}

void FrameStoryChoiceTask::DoExecuteIfSetup() {
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        FailWith(CustomizableErrorCode::SCENE_VIEW_NOT_FOUND, "Scene view not found!",
                 Lang::customizableErrorLocationCameraNotFound);
    } else if (const Ref<ICustomizableObject> object = sceneView->GetView<ICustomizableObject>(_objectUid)) {
        // Framed anew, the choice stands clear of the panel as the story's window lays it out.
        _window->SetStoryMode(true);
        // The camera is placed without an animation to wait for, so a temporary ChoiceCamera is
        // enough and the task can succeed straight after.
        ChoiceCamera(_sceneViewController, _animationFactory, _prefs)
            .FrameAtOnce(*object, _window->content()->GetShownScreenParts(), _locationUid);
        Succeed();
    } else {
        FailWith(CustomizableErrorCode::OBJECT_VIEW_NOT_FOUND, "Customizable object <" + _objectUid + "> not found!",
                 Lang::customizableErrorLocationCameraNotFound);
    }
}

void RestoreCustomizableObjectsStatesByStoryTask::Setup(std::vector<std::string> customizedObjects,
                                                        std::vector<std::string> customizedByChapter,
                                                        std::string locationUid) {
    _customizedObjects = std::move(customizedObjects);
    _customizedByChapter = std::move(customizedByChapter);
    _locationUid = RequireNotEmpty(std::move(locationUid), "locationUid");
    SetupComplete();
}

void RestoreCustomizableObjectsStatesByStoryTask::DoExecuteIfSetup() {
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        FailWith(CustomizableErrorCode::SCENE_VIEW_NOT_FOUND, "Scene view not found!",
                 Lang::customizableErrorRestoreFailed);
        return;
    }
    for (const Ref<ICustomizableObject>& object : sceneView->GetViews<ICustomizableObject>()) {
        // Objects that already have the right look are neither set nor saved again. For the others
        // no callback is passed, so the task succeeds without hearing how the changes went.
        if (const int state = GetStateByStory(*object); state != object->state()) {
            object->SetState(_animationFactory, state, false);
            _customizableObjectController.SaveCustomizableObjectState(object, _locationUid);
        }
    }
    Succeed();
}

// Works out the state an object should have, without changing it. The objects that the story has
// reached are checked first, so one that is in both lists keeps a variant and is not reset.
int RestoreCustomizableObjectsStatesByStoryTask::GetStateByStory(const ICustomizableObject& object) const {
    const auto names = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), object.name()) != list.end();
    };
    if (names(_customizedObjects)) {
        // With three variants, an object in its default look gets 1, and one already showing 2
        // stays at 2. An object that has no states keeps what it has, since there is no first
        // variant to give.
        return object.isDefaultState() && object.countStates() > 0 ? 1 : object.state();
    }
    // Putting back a look that the story has not given would lose the one that the player chose in another chapter.
    return object.customized() || !names(_customizedByChapter) ? object.state() : 0;
}

}  // namespace calverin
