// What the current location's views, animations and camera add to a container and to the registry.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IAutoPoolablePool;
class IDependencyContrainer;

/// `ISceneViewController` (also as `IViewController`) and `ICameraController`. Needs only `BindCore`.
void BindLocationScene(IDependencyContrainer& container);

void SetupSceneViewController(IDependencyContrainer& container);
/// Needs `IInputController` and `IEngineTimeManager`.
void SetupCameraController(IDependencyContrainer& container);

/// With the moves of views and of the camera, once the animations and the engine's managers are bound too.
void FillLocationScenePool(IAutoPoolablePool& pool);

/// All that a location's scene is made of, but for its characters.
void RegisterLocationSceneBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
