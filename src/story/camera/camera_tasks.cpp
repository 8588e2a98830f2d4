/*
 * Runs the camera's scripted motions as child tasks and animations, and leaves notes on the camera
 * for the motions that follow. A move picks a point that the borders allow, runs the zoom beside
 * it, and at the end remembers where the view really stands; a later zoom in uses that to draw
 * nearer. A zoom set at once that the borders cut short leaves the refused value as the target
 * zoom, which a later move without its own zoom tries again. Both kinds of motion clear the zoom
 * kept from before a choice was framed.
 */
#include "story/camera/camera_tasks.h"

#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "platform/tween/transform_tweens.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_view.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {

// Hands the base task the scene's camera as the object to move.
Ref<IIsoMovable> CameraMoveTask::GetSceneMovableObject(ISceneView& sceneView) const {
    return sceneView.locationCamera();
}

CameraMoveToViewTask::CameraMoveToViewTask(ISceneViewController& sceneViewController,
                                           ICameraController& cameraController, ICommonTaskFactory& commonTaskFactory,
                                           IApplicationManager& applicationManager, ICoroutineRunner& coroutineRunner)
    : ViewMoveToAnotherViewTask(sceneViewController, applicationManager, coroutineRunner),
      _cameraController(cameraController),
      _commonTaskFactory(commonTaskFactory) {}

void CameraMoveToViewTask::Setup(std::string entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                                 bool zoomWithEasing) {
    _zoom = zoom;
    // Below zero, the zoom takes the time of the move.
    _zoomTimeSeconds = zoomTimeSeconds;
    _zoomWithEasing = zoomWithEasing;
    ViewMoveToAnotherViewTask::Setup(CameraName::CAMERA, std::move(entityName), timeSeconds);
}

Ref<IIsoMovable> CameraMoveToViewTask::GetSceneMovableObject(ISceneView& sceneView) const {
    return sceneView.locationCamera();
}

// Settles where to stop and which zoom to go back to, then leaves the timing and the motion to
// DoMoveAndZoom, which the task by speed overrides.
void CameraMoveToViewTask::MoveToView(const Ref<IIsoView>& target) {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    // A scene without a world fails the task here; GetMoveCoords below would throw for it.
    if (!sceneView->world()) {
        FailWith(CameraErrorCode::CAMERA_COMPONENT_NOT_FOUND, "Camera component is missing.",
                 Lang::cameraErrorMoveFailedMsg);
        return;
    }
    _camera = sceneView->locationCamera();
    _targetView = target;
    // The view that framed a choice holds until this move, which goes on as the story's own view would have: at the
    // story's zoom, unless it asks for another.
    const std::optional<float> storyZoom = _camera->zoomBeforeFraming();
    _camera->setZoomBeforeFraming({});
    // With a story zoom of 1 and none asked for, this is 1; with 1.5 asked for, it is 0 and the
    // story's zoom is given up.
    _zoomBack = _zoom > 0 ? 0 : storyZoom.value_or(0);
    // Zooming in, the camera stops where the view at the new zoom keeps inside the borders; otherwise where the view at
    // the story's present size does, and a zoom that the borders refuse as it zooms out is kept for the next move.
    const bool isZoomingIn = _zoom > 0 && _zoom > storyZoom.value_or(_camera->zoom());
    _targetPoint = {_cameraController.GetMoveCoords(target->isoPosition(), isZoomingIn ? _zoom : storyZoom.value_or(0)),
                    0};
    // Cleared before the motion starts, since the zoom that runs beside it would otherwise begin a
    // move of its own towards the previous view. OnMoved sets the new one.
    _camera->setTargetIsoPosition({});
    DoMoveAndZoom();
}

void CameraMoveToViewTask::DoMoveAndZoom() {
    Ref<ITask> motion = _cameraController.CreateCameraMove(_targetPoint, _timeSeconds);
    const float refused = _camera->targetZoom();
    // The task's own zoom comes first, then the refused one, then the story's: with 0, 0.8 and 1
    // the camera goes to 0.8. If none is above zero, the move runs alone.
    if (const float zoom = _zoom > 0 ? _zoom : refused > 0 ? refused : _zoomBack; zoom > 0) {
        // Only a zoom asked for may have its own time, and 0 is valid there. A refused or restored
        // zoom lasts as long as the move.
        const float zoomTime = _zoom > 0 && _zoomTimeSeconds >= 0 ? _zoomTimeSeconds : _timeSeconds;
        // The move takes iso coordinates but the zoom takes a world point. When zooming out, the
        // zoom checks the borders around this point, where the camera is going, and not around
        // where it starts.
        const Vec3 worldPoint{_sceneViewController.view()->world()->IsoToScreen(_targetPoint), 0};
        motion = _commonTaskFactory.Parallelly(
            motion, _cameraController.CreateCameraZoom(zoom, zoomTime, _zoomWithEasing, worldPoint));
    }
    ExecuteChildTask(motion, Bind<&CameraMoveToViewTask::OnMoved>(this));
}

void CameraMoveToViewTask::OnMoved(const TaskResult& result) {
    // DoManagedDispose clears _camera and _targetView, so a result that comes outside the working
    // phase must not reach them.
    if (!isWorkingPhase()) {
        return;
    }
    // The view's own position, not the point reached: for a view at (10, 4) and a stop at (8, 4),
    // (10, 4) is remembered. This is done even if the motion failed.
    _camera->setTargetIsoPosition(_targetView->isoPosition());
    if (CheckResultOrFail(result, CameraErrorCode::UNKNOWN, "Camera move failed", Lang::cameraErrorMoveFailedMsg)) {
        Succeed();
    }
}

void CameraMoveToViewTask::DoManagedDispose() {
    _zoomBack = 0;
    _camera = nullptr;
    _targetView = nullptr;
}

void CameraMoveToViewBySpeedTask::Setup(std::string entityName, float speedMultiply, float zoom, bool zoomWithEasing) {
    // DoMoveAndZoom divides by this value, so zero must not get through.
    if (speedMultiply <= 0) {
        throw ArgumentOutOfRangeException("speedMultiply", "speedMultiply less or equal zero.");
    }
    _speedMultiply = speedMultiply;
    // The time of 0 is a placeholder that DoMoveAndZoom replaces before the motion starts, and -1
    // ties the zoom to that same time.
    CameraMoveToViewTask::Setup(std::move(entityName), 0, zoom, -1, zoomWithEasing);
}

void CameraMoveToViewBySpeedTask::DoMoveAndZoom() {
    using namespace CameraParams;
    const float distance = glm::distance(_camera->isoPosition(), _targetPoint);
    const float zoom = _zoom > 0 ? _zoom : _zoomBack;
    const float zoomChange = std::abs(_camera->zoom() - zoom);
    if (distance > MIN_MOVE_DISTANCE) {
        // Time grows with the square root of the distance: at a multiplier of 1, a distance of 8
        // takes 4 / 7, about 0.57 s, and 32 takes 8 / 7, about 1.14 s.
        _timeSeconds = std::sqrt(DISTANCE_COEFFICIENT * distance) / (DEFAULT_MOVE_SPEED * _speedMultiply);
    } else if (std::abs(zoom) > ZOOM_TOLERANCE && zoomChange > ZOOM_TOLERANCE) {
        _timeSeconds = zoomChange / DEFAULT_ZOOM_SPEED;
    } else {
        Succeed();
        return;
    }
    CameraMoveToViewTask::DoMoveAndZoom();
}

CameraAnimationTask::CameraAnimationTask(ISceneViewController& sceneViewController, ICameraController& cameraController,
                                         IAnimationFactory& animationFactory, IApplicationManager& applicationManager,
                                         ICoroutineRunner& coroutineRunner)
    : DomainTask(applicationManager, coroutineRunner),
      _sceneViewController(sceneViewController),
      _cameraController(cameraController),
      _animationFactory(animationFactory) {}

// Looks the camera up afresh, as the scene may have changed since the task was created.
bool CameraAnimationTask::TakeCamera() {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    _camera = sceneView ? sceneView->locationCamera() : nullptr;
    return _camera != nullptr;
}

void CameraZoomTask::Setup(float zoom, float timeSeconds, bool useEasing, std::optional<Vec3> targetPosition) {
    _zoom = zoom;
    _timeSeconds = timeSeconds;
    _useEasing = useEasing;
    _targetPosition = targetPosition;
    SetupComplete();
}

void CameraZoomTask::DoExecuteIfSetup() {
    // Checked apart from TakeCamera, which returns false for a missing scene view too, so that
    // each case gets its own error code.
    if (!_sceneViewController.view()) {
        FailWith(CameraErrorCode::SCENE_VIEW_NOT_FOUND, "Scene view is missing.", Lang::cameraErrorZoomFailedMsg);
        return;
    }
    if (!TakeCamera()) {
        FailWith(CameraErrorCode::CAMERA_COMPONENT_NOT_FOUND, "Camera component is missing.",
                 Lang::cameraErrorZoomFailedMsg);
        return;
    }
    // The story asks for a zoom of its own, and a view that framed a choice holds no longer.
    _camera->setZoomBeforeFraming({});
    const std::optional<Vec3> remembered = _camera->targetIsoPosition();
    Trace("Camera zoom to <", _zoom, ">, targetPosition: ", _targetPosition, "camera targetIsoPosition: ", remembered);
    if (_zoom > _camera->zoom() && remembered) {
        // Runs as a child beside the zoom; its failure is only logged in OnMoved.
        MoveTowardsTarget(*remembered);
    }

    // Zooming out, the camera stays where it is and the zoom stops where the view meets the borders.
    const float endZoom = _camera->zoom() > _zoom ? _camera->ZoomInsideMapBordersByTarget(
                                                        _targetPosition.value_or(_camera->position()), _zoom)
                                                  : _zoom;
    // A shorter, zero or negative time skips the animation and sets the zoom at once.
    if (_timeSeconds > GetTolerance()) {
        ExecuteChildTaskAndComplete(
            _animationFactory.CreateCameraZoomAnimation(_camera, endZoom, _timeSeconds, _useEasing),
            CameraErrorCode::CAMERA_ZOOM_FAILED, "Camera zoom failed", Lang::cameraErrorZoomFailedMsg);
        return;
    }
    // Asked for 0.8 where the borders allow only 1, the camera stops at 1 and keeps 0.8 as its
    // target zoom.
    if (endZoom > _zoom) {
        _camera->setTargetZoom(_zoom);
    }
    _camera->setZoom(endZoom);
    Succeed();
}

void CameraZoomTask::MoveTowardsTarget(const Vec3& targetIsoPosition) {
    // Taken at the new zoom, because the closer view may let the camera stand nearer to the
    // target.
    const Vec2 point = _cameraController.GetMoveCoords(targetIsoPosition, _zoom);
    if (glm::distance(point, Vec2(_camera->isoPosition())) > CameraParams::POINT_TOLERANCE) {
        Trace("Move camera to <", point, "> while zooming");
        // CreateCameraMove throws on a negative time, which a zoom accepts, hence the lower limit
        // of 0.
        ExecuteChildTask(_cameraController.CreateCameraMove({point, 0}, std::max(_timeSeconds, 0.0f)),
                         Bind<&CameraZoomTask::OnMoved>(this));
    }
}

void CameraZoomTask::OnMoved(const TaskResult& result) {
    if (isWorkingPhase() && result.error()) {
        LogError("Camera move failed! " + result.error()->description());
    }
}

void ShakeCameraTask::Setup(float durationSeconds, const Shake& shake, bool relative, std::string targetEntityName) {
    _durationSeconds = durationSeconds;
    _shake = shake;
    _relative = relative;
    _targetEntityName = std::move(targetEntityName);
    SetupComplete();
}

void ShakeCameraTask::DoExecuteIfSetup() {
    if (!TakeCamera()) {
        FailWith(CameraErrorCode::CAMERA_COMPONENT_NOT_FOUND, "Location camera is null",
                 Lang::customizableErrorLocationCameraNotFound);
        return;
    }
    SceneObject& object = _camera->GetCamera()->object();
    // Recorded before the tween exists, so that Settle can undo what the shake leaves behind.
    _startLocalPosition = object.localPosition();
    const Ref<Tween> tween = _relative ? DoRelativeShakePosition(object, _durationSeconds, _shake)
                                       : TweenShakePosition(object, _shake, _durationSeconds);
    ExecuteChildTaskAndComplete(_animationFactory.CreateTweenAnimation(tween),
                                CameraErrorCode::CAMERA_COMPONENT_NOT_FOUND, "Location camera not found",
                                Lang::customizableErrorLocationCameraNotFound);
}

void ShakeCameraTask::OnComplete() {
    // Null if TakeCamera found no camera; then no start position was recorded either.
    if (_camera) {
        Settle();
    }
    CameraAnimationTask::OnComplete();
}

// Without a name the camera object returns to its start. With one, the camera goes as near to that
// view as the borders allow; if the view is not found, the error is logged and the camera stays
// where the shake left it.
void ShakeCameraTask::Settle() {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    if (_targetEntityName.empty()) {
        _camera->GetCamera()->object().setLocalPosition(_startLocalPosition);
    } else if (const Ref<IIsoView> target = sceneView->GetView<IIsoView>(_targetEntityName)) {
        _camera->setIsoPosition({_cameraController.GetMoveCoords(target->isoPosition(), 0), 0});
    } else {
        LogError(Format("Required target view <{0}> not found ({1})", _targetEntityName, sceneView));
    }
}

}  // namespace calverin
