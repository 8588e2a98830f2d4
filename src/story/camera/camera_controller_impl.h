// The camera controller: it follows the current scene, and passes drags and pinches on to that scene's camera.
#pragma once

#include "core/injection/container.h"
#include "story/camera/camera_controller.h"

namespace calverin {

class IAutoPoolablePool;
class IEngineTimeManager;
class IInputController;
class ILocationCamera;
class ISceneViewController;

// Queries and gestures use the camera that the last scene change left: without one, queries throw
// and gestures are ignored. The Create methods need no camera, since their tasks look it up when
// they run.
class CameraController final : public Controller, public ICameraController {
public:
    using Inject = Deps<ISceneViewController, IAutoPoolablePool>;
    CameraController(ISceneViewController& sceneViewController, IAutoPoolablePool& autoPoolablePool)
        : _sceneViewController(sceneViewController), _autoPoolablePool(autoPoolablePool) {}

    // Until this is called no scene change is heard, so _camera stays null and the queries throw.
    void Setup(IInputController& inputController, IEngineTimeManager& timeManager);

    bool isDefaultZoom() const override;
    Vec2 GetMoveCoords(Vec2 coords, float zoom) const override;
    bool IsViewInScreenRect(const IIsoView& view, float widthRatio, float heightRatio) const override;
    void ToggleFreeMovement(const HoldKey& lockOwner, bool enable) override;

    Ref<ITask> CreateCameraMoveToView(std::string entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                                      bool zoomWithEasing) override;
    Ref<ITask> CreateCameraMoveToViewBySpeed(std::string entityName, float speedMultiply, float zoom,
                                             bool zoomWithEasing) override;
    Ref<ITask> CreateCameraMove(const Vec3& position, float timeSeconds) override;
    Ref<ITask> CreateCameraZoom(float zoom, float timeSeconds, bool useEasing,
                                std::optional<Vec3> targetPosition) override;
    Ref<ITask> CreateShakeCamera(float timeShake, float strength, int vibrato, bool fadeOut, bool relative,
                                 std::string targetEntityName) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Camera; }
    // Private and defined in the .cpp, so it can be instantiated only there. The arguments must
    // match the Setup of T.
    template <class T, class... Args>
    Ref<ITask> CreatePooled(Args&&... args);
    // Throws InvalidOperationException instead of returning null. A scene change replaces _camera,
    // so the reference should not be kept beyond the call.
    ILocationCamera& RequireCamera() const;
    void OnSceneDidChange();
    void OnPointerDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition);
    void OnPinch(float relativeDelta);
    void DoManagedDispose() override;

    ISceneViewController& _sceneViewController;
    IAutoPoolablePool& _autoPoolablePool;
    // Null before Setup and again after DoManagedDispose.
    IInputController* _inputController = nullptr;
    // Must be set before a scene with a camera arrives, because free movement is set up with it.
    IEngineTimeManager* _timeManager = nullptr;
    // Shared with the scene view, and let go on disposal or when a new scene has none.
    Ref<ILocationCamera> _camera;
    /// Counts the owners that forbid free movement.
    Holder _freeMovementLocks;
};

}  // namespace calverin
