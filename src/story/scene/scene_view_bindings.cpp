/*
 * Binds one controller class under four interfaces and a camera controller, completes both after
 * binding, and stocks the pool and the behaviour registry for a location. The binding has to come
 * first, since both set-up functions resolve through the container and cast to the concrete class.
 */
#include "story/scene/scene_view_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "presentation/scene/scene_bindings.h"
#include "story/camera/camera_controller_impl.h"
#include "story/camera/camera_tasks.h"
#include "story/camera/location_camera_behaviour.h"
#include "story/scene/scene_view_controller_impl.h"

namespace calverin {

void BindLocationScene(IDependencyContrainer& container) {
    // The current view lives in the object, so the four interfaces have to lead to one instance.
    container.BindSingleton<ISceneViewController, SceneViewController>()
        .BindSingleton<IViewController, SceneViewController>()
        .BindSingleton<ISceneViewProvider, SceneViewController>()
        .BindSingleton<ILocationScreenHost, SceneViewController>()
        .BindSingleton<ICameraController, CameraController>();
}

void SetupSceneViewController(IDependencyContrainer& container) {
    As<SceneViewController>(container.Resolve<ISceneViewController>())->Setup();
}

void SetupCameraController(IDependencyContrainer& container) {
    As<CameraController>(container.Resolve<ICameraController>())
        ->Setup(container.Shared<IInputController>(), container.Shared<IEngineTimeManager>());
}

void FillLocationScenePool(IAutoPoolablePool& pool) {
    pool.Fill<CameraZoomTask>(5);
    pool.Fill<CameraMoveTask>(10);
    pool.Fill<CameraMoveToViewTask>(10);
    pool.Fill<CameraMoveToViewBySpeedTask>(5);
    pool.Fill<ShakeCameraTask>(3);
    // A ViewMoveToAnotherViewTask that runs takes a ViewMoveToTask as its child, so one such move
    // draws on both of these stocks.
    pool.Fill<ViewMoveToTask>(5);
    pool.Fill<ViewMoveToAnotherViewTask>(5);
}

void RegisterLocationSceneBehaviours(BehaviourRegistry& registry) {
    RegisterSceneBehaviours(registry);
    registry.Add<LocationCameraBehaviour>("LocationCameraBehaviour");
}

}  // namespace calverin
