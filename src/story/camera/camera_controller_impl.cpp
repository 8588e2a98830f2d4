/*
 * Creates pooled tasks that move, zoom or shake the location camera, and passes drags and pinches
 * straight to it. Setup stores its collaborators and subscribes to the scene and the input; from
 * then on OnSceneDidChange decides which camera the other methods see. The locks on free movement
 * are kept here and not in the camera, so they outlast a change of scene. Tasks come back to
 * GetMoveCoords to learn where the map borders let the camera stop.
 */
#include "story/camera/camera_controller_impl.h"

#include "app/input/input_controller.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_adapters.h"
#include "story/camera/camera_tasks.h"
#include "story/scene/scene_view_controller.h"

namespace calverin {
namespace {

// Zero passes. The check runs while the arguments of CreatePooled are evaluated, so a negative
// time throws before a task leaves the pool.
float RequireCameraTime(float timeSeconds) {
    if (timeSeconds < 0) {
        throw ArgumentOutOfRangeException("timeSeconds", "timeSeconds less than zero.");
    }
    return timeSeconds;
}

}  // namespace

void CameraController::Setup(IInputController& inputController, IEngineTimeManager& timeManager) {
    _inputController = &inputController;
    // Set before the subscriptions below, since OnSceneDidChange dereferences it.
    _timeManager = &timeManager;
    _sceneViewController.AddSceneDidChangeCallback(Bind<&CameraController::OnSceneDidChange>(this));
    inputController.onPointerDrag.Add(Bind<&CameraController::OnPointerDrag>(this));
    inputController.onPinch.Add(Bind<&CameraController::OnPinch>(this));
    SetupComplete();
}

bool CameraController::isDefaultZoom() const {
    // A zoom of 1.00005 still counts as the default, and one of 1.0002 does not.
    return std::abs(RequireCamera().zoom() - 1) < CameraParams::ZOOM_TOLERANCE;
}

// The borders are checked in screen space, so the point goes from iso to screen at height 0, and
// the corrected point is converted back. An empty answer from the camera leaves the coords as they
// were.
Vec2 CameraController::GetMoveCoords(Vec2 coords, float zoom) const {
    const ILocationCamera& camera = RequireCamera();
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    const Ref<IIsoWorld> world = sceneView ? sceneView->world() : nullptr;
    if (!world) {
        throw InvalidOperationException("IsoWorld not found");
    }
    const std::optional<Vec3> inside =
        camera.CheckIntersectionWithMapBorders({world->IsoToScreen({coords, 0}), 0}, zoom);
    return inside ? Vec2(world->ScreenToIso(*inside)) : coords;
}

bool CameraController::IsViewInScreenRect(const IIsoView& view, float widthRatio, float heightRatio) const {
    return RequireCamera().IsViewInScreenRect(view, widthRatio, heightRatio);
}

// Locks belong to their owners: if A and B both disable free movement and A enables it again, B's
// lock still forbids it. Enabling without holding a lock releases nothing.
void CameraController::ToggleFreeMovement(const HoldKey& lockOwner, bool enable) {
    Require(lockOwner, "lockOwner");
    if (!enable) {
        _freeMovementLocks.Capture(lockOwner);
    } else if (_freeMovementLocks.IsCaptured(lockOwner)) {
        _freeMovementLocks.Release(lockOwner);
    }
    // Without a camera the lock is still recorded, and OnSceneDidChange applies it to the next
    // one.
    if (_camera) {
        _camera->ToggleFreeMovement(_freeMovementLocks.IsEmpty());
    }
}

template <class T, class... Args>
Ref<ITask> CameraController::CreatePooled(Args&&... args) {
    const Ref<T> task = _autoPoolablePool.Get<T>();
    task->Setup(std::forward<Args>(args)...);
    return task;
}

// A negative zoomTimeSeconds is let through: the task then zooms for as long as it moves.
Ref<ITask> CameraController::CreateCameraMoveToView(std::string entityName, float timeSeconds, float zoom,
                                                    float zoomTimeSeconds, bool zoomWithEasing) {
    RequireNotEmpty<std::string_view>(entityName, "entityName");
    return CreatePooled<CameraMoveToViewTask>(std::move(entityName), RequireCameraTime(timeSeconds), zoom,
                                              zoomTimeSeconds, zoomWithEasing);
}

Ref<ITask> CameraController::CreateCameraMoveToViewBySpeed(std::string entityName, float speedMultiply, float zoom,
                                                           bool zoomWithEasing) {
    // Refused before a task is taken from the pool, which would not get it back.
    if (speedMultiply <= 0) {
        throw ArgumentOutOfRangeException("speedMultiply", "speedMultiply less or equal zero.");
    }
    return CreatePooled<CameraMoveToViewBySpeedTask>(std::move(entityName), speedMultiply, zoom, zoomWithEasing);
}

Ref<ITask> CameraController::CreateCameraMove(const Vec3& position, float timeSeconds) {
    return CreatePooled<CameraMoveTask>(position, CameraName::CAMERA, RequireCameraTime(timeSeconds));
}

// The time is not checked here, because CameraZoomTask sets the zoom at once for a time that is
// not above its tolerance.
Ref<ITask> CameraController::CreateCameraZoom(float zoom, float timeSeconds, bool useEasing,
                                              std::optional<Vec3> targetPosition) {
    return CreatePooled<CameraZoomTask>(zoom, timeSeconds, useEasing, targetPosition);
}

Ref<ITask> CameraController::CreateShakeCamera(float timeShake, float strength, int vibrato, bool fadeOut,
                                               bool relative, std::string targetEntityName) {
    const Shake shake{.strength = strength, .vibrato = vibrato, .fadeOut = fadeOut};
    return CreatePooled<ShakeCameraTask>(timeShake, shake, relative, std::move(targetEntityName));
}

ILocationCamera& CameraController::RequireCamera() const {
    if (!_camera) {
        throw InvalidOperationException("Location camera not found");
    }
    return *_camera;
}

void CameraController::OnSceneDidChange() {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    // A scene without a camera clears the old one, so gestures are dropped and RequireCamera
    // throws until a later change brings another.
    _camera = sceneView ? sceneView->locationCamera() : nullptr;
    if (!_camera) {
        LogError("Scene view or its camera not found");
        return;
    }
    _camera->SetupFreeMovement(*_timeManager);
    _camera->ToggleFreeMovement(_freeMovementLocks.IsEmpty());
}

// A locked camera has no free movement, and so ignores both gestures.
void CameraController::OnPointerDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition) {
    if (_camera) {
        _camera->FreeMovementDrag(prevScreenPosition, newScreenPosition);
    }
}

void CameraController::OnPinch(float relativeDelta) {
    if (_camera) {
        _camera->FreeMovementZoom(relativeDelta);
    }
}

void CameraController::DoManagedDispose() {
    _sceneViewController.RemoveSceneDidChangeCallback(Bind<&CameraController::OnSceneDidChange>(this));
    // The exchange leaves null behind, so the input is unsubscribed only if Setup ran, and not
    // twice.
    if (IInputController* input = std::exchange(_inputController, nullptr)) {
        input->onPointerDrag.Remove(Bind<&CameraController::OnPointerDrag>(this));
        input->onPinch.Remove(Bind<&CameraController::OnPinch>(this));
    }
    _freeMovementLocks.Dispose();
    _camera = nullptr;
}

}  // namespace calverin
