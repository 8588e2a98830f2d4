// The scripted motions of the location's camera: moves, zooms and shakes.
#pragma once

#include "platform/tween/value_tweens.h"
#include "story/camera/camera_controller.h"
#include "story/scene/view_move_tasks.h"

namespace calverin {

class ICommonTaskFactory;
class ILocationCamera;

namespace CameraParams {
inline constexpr float DEFAULT_MOVE_SPEED = 7;
inline constexpr float DISTANCE_COEFFICIENT = 2;
inline constexpr float MIN_MOVE_DISTANCE = 0.1f;
inline constexpr float DEFAULT_ZOOM_SPEED = 0.7f;
inline constexpr float ZOOM_TOLERANCE = 0.0001f;
/// In iso units: a zoom leaves the camera where it is unless its target is farther away.
inline constexpr float POINT_TOLERANCE = 1;
}  // namespace CameraParams

class CameraMoveTask final : public ViewMoveToTask {
public:
    using ViewMoveToTask::ViewMoveToTask;

private:
    Ref<IIsoMovable> GetSceneMovableObject(ISceneView& sceneView) const override;
};

/// Comes as near to the view as the borders allow. Without a zoom, it tries again the one that they last refused, or
/// goes back to the story's from a view that framed a choice.
class CameraMoveToViewTask : public ViewMoveToAnotherViewTask {
public:
    using Inject =
        Deps<ISceneViewController, ICameraController, ICommonTaskFactory, IApplicationManager, ICoroutineRunner>;
    CameraMoveToViewTask(ISceneViewController& sceneViewController, ICameraController& cameraController,
                         ICommonTaskFactory& commonTaskFactory, IApplicationManager& applicationManager,
                         ICoroutineRunner& coroutineRunner);

    void Setup(std::string entityName, float timeSeconds, float zoom, float zoomTimeSeconds, bool zoomWithEasing);

protected:
    virtual void DoMoveAndZoom();

    Ref<ILocationCamera> _camera;
    Vec3 _targetPoint{0};
    float _zoom = 0;
    /// Without a zoom of its own: the story's, which a view that framed a choice left; else 0.
    float _zoomBack = 0;

private:
    std::string_view errorDomain() const override { return CameraErrorCode::kDomain; }
    Ref<IIsoMovable> GetSceneMovableObject(ISceneView& sceneView) const override;
    void MoveToView(const Ref<IIsoView>& target) override;
    void OnMoved(const TaskResult& result);
    void DoManagedDispose() override;

    ICameraController& _cameraController;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<IIsoView> _targetView;
    float _zoomTimeSeconds = -1;
    bool _zoomWithEasing = false;
};

/// Takes its time from the distance or, if it is there already, from the change of zoom.
class CameraMoveToViewBySpeedTask final : public CameraMoveToViewTask {
public:
    using CameraMoveToViewTask::CameraMoveToViewTask;
    void Setup(std::string entityName, float speedMultiply, float zoom, bool zoomWithEasing);

private:
    void DoMoveAndZoom() override;

    float _speedMultiply = 1;
};

/// The base of the tasks that animate the current scene's camera itself.
class CameraAnimationTask : public DomainTask<CameraErrorCode, LogSection::Camera, Poolable<ViewTask>> {
public:
    using Inject =
        Deps<ISceneViewController, ICameraController, IAnimationFactory, IApplicationManager, ICoroutineRunner>;
    CameraAnimationTask(ISceneViewController& sceneViewController, ICameraController& cameraController,
                        IAnimationFactory& animationFactory, IApplicationManager& applicationManager,
                        ICoroutineRunner& coroutineRunner);

protected:
    /// Tells whether there is one.
    bool TakeCamera();
    void DoManagedDispose() override { _camera = nullptr; }

    ISceneViewController& _sceneViewController;
    ICameraController& _cameraController;
    IAnimationFactory& _animationFactory;
    Ref<ILocationCamera> _camera;
};

/// Zooming in also draws nearer to the view that the last move could not reach; zooming out stops at the borders.
class CameraZoomTask final : public CameraAnimationTask {
public:
    using CameraAnimationTask::CameraAnimationTask;
    void Setup(float zoom, float timeSeconds, bool useEasing, std::optional<Vec3> targetPosition);

private:
    void DoExecuteIfSetup() override;
    void MoveTowardsTarget(const Vec3& targetIsoPosition);
    void OnMoved(const TaskResult& result);

    float _zoom = 0;
    float _timeSeconds = 0;
    bool _useEasing = false;
    std::optional<Vec3> _targetPosition;
};

class ShakeCameraTask final : public CameraAnimationTask {
public:
    using CameraAnimationTask::CameraAnimationTask;
    /// A relative shake lets the camera move meanwhile. The name may be empty.
    void Setup(float durationSeconds, const Shake& shake, bool relative, std::string targetEntityName);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    void Settle();

    float _durationSeconds = 0;
    Shake _shake;
    bool _relative = false;
    std::string _targetEntityName;
    Vec3 _startLocalPosition{0};
};

}  // namespace calverin
