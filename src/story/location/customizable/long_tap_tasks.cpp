/*
 * Waits out a long press while watching the camera, then answers it with an arrow or a refusal
 * label. The base task notes the camera's zoom and position, runs a delay as a child task, and
 * calls the subclass's OnLongTapComplete if the camera has stayed put. Both subclasses then take a
 * view from a shared pool, place it and hand it to PlayOrFail, whose callback ends the task. The
 * view goes back to its pool on dispose.
 */
#include "story/location/customizable/long_tap_tasks.h"

#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {

void NotAllowedLabel::DescribeFields(FieldList& fields) {
    fields.Add("animatedView", &NotAllowedLabel::_animatedView).Required();
}

void LongTapTaskBase::DoExecuteIfSetup() {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    _camera = sceneView ? sceneView->locationCamera() : nullptr;
    // A missing scene view and a scene view without a camera both leave null here, and both end
    // the task before the delay starts.
    if (!_camera) {
        FailWith(CustomizableErrorCode::LOCATION_CAMERA_NOT_FOUND, "Location camera is null",
                 Lang::customizableErrorLocationCameraNotFound);
        return;
    }
    _camZoom = _camera->zoom();
    _camPosition = _camera->position();
    ExecuteChildTask(_animationFactory.CreateDelay(kDelaySeconds), Bind<&LongTapTaskBase::OnDelayComplete>(this));
}

void LongTapTaskBase::OnDelayComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, CustomizableErrorCode::DELAY_FAILED, "Customizable error played animation.",
                           Lang::animationErrorPlayFailedMsg)) {
        return;
    }
    // Reaching either tolerance is enough: a zoom from 1.0 to 1.02 differs by 0.02, so nothing is
    // shown, while a shift of 0.03 with the zoom unchanged still counts as a held press.
    if (std::abs(_camera->zoom() - _camZoom) >= CAMERA_ZOOM_TOLERANCE ||
        glm::distance(_camera->position(), _camPosition) >= DISTANCE_TOLERANCE) {
        Succeed();
        return;
    }
    // Left unfinished, the task would make its controller ignore every later press.
    try {
        OnLongTapComplete();
    } catch (const Exception&) {
        SafeFailWithException(CustomizableErrorCode::OBJECT_VIEW_NOT_FOUND, "Long tap view cannot be shown",
                              Lang::animationErrorPlayFailedMsg);
    }
}

void LongTapTaskBase::PlayOrFail(const Ref<IAnimatedView>& view, AnimationId animation, std::string description,
                                 TaskDidExecuteCallback onPlayed) {
    if (view) {
        // The enum value's name serves as the animation's name: AnimationId::ShowLabel plays
        // "ShowLabel".
        ExecuteChildTask(_animationFactory.CreatePlayAnimated(view, EnumName(animation)), std::move(onPlayed));
    } else {
        FailWith(CustomizableErrorCode::OBJECT_VIEW_NOT_FOUND, std::move(description),
                 Lang::animationErrorPlayFailedMsg);
    }
}

void DelayBeforeShowCustomizationWindowTask::Setup(Ref<ICustomizableObject> customizableObj,
                                                   Ref<SpareViews<ICustomizableArrow>> arrows, const Vec3& position) {
    _arrows = Require(std::move(arrows), "arrows");
    _customizableObject = Require(std::move(customizableObj), "customizableObj");
    _position = position;
    SetupComplete();
}

void DelayBeforeShowCustomizationWindowTask::OnLongTapComplete() {
    _arrow = _arrows->Take();
    // Depth comes from the object, not from the given position: (2, 1, 5) with the object at z = 3
    // puts the arrow at (2, 1.3, 3).
    _arrow->setPosition({_position.x, _position.y + ARROW_UP_OFFSET, _customizableObject->position().z});
    PlayOrFail(_arrow->animatedView(), AnimationId::Appear, "Arrow animated view is not set",
               Bind<&DelayBeforeShowCustomizationWindowTask::OnArrowShown>(this));
}

void DelayBeforeShowCustomizationWindowTask::OnArrowShown(const TaskResult& result) {
    if (isWorkingPhase()) {
        CompleteByChild(result, !result.error());
    }
}

void DelayBeforeShowCustomizationWindowTask::DoManagedDispose() {
    // The arrow is returned here and not when its animation ends, so it stays on loan for as long
    // as the task lives.
    if (_arrows) {
        _arrows->PutBack(_arrow);
    }
}

void CustomizationNotAllowedTask::Setup(const Vec3& position, Ref<SpareViews<NotAllowedLabel>> notAllowedLabelsPool) {
    _notAllowedLabelsPool = Require(std::move(notAllowedLabelsPool), "notAllowedLabelsPool");
    _position = position;
    SetupComplete();
}

void CustomizationNotAllowedTask::OnLongTapComplete() {
    _notAllowedLabel = _notAllowedLabelsPool->Take();
    _notAllowedLabel->setPosition(_position);
    // Set before playing starts, so that a callback arriving at once would still have the last
    // word and leave it false.
    _isPlayed = true;
    PlayOrFail(_notAllowedLabel->animatedView(), AnimationId::ShowLabel,
               "CustomizationNotAllowedLabel animated view is not set",
               Bind<&CustomizationNotAllowedTask::OnLabelShown>(this));
}

void CustomizationNotAllowedTask::OnLabelShown(const TaskResult& result) {
    // Cleared before the result is checked, so a failed animation also ends the showing.
    _isPlayed = false;
    if (CheckResultOrFail(result, CustomizableErrorCode::ERROR_PLAYING_ANIMATION, "Customizable setup is failed",
                          Lang::animationErrorTaskSetUpIncorrectly)) {
        Succeed();
    }
}

void CustomizationNotAllowedTask::DoManagedDispose() {
    if (_notAllowedLabelsPool) {
        _notAllowedLabelsPool->PutBack(_notAllowedLabel);
    }
}

}  // namespace calverin
