// What the engine's managers, time, input, options, settings and templates add to a container and to the registry.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// Makes the scene objects of the time, update and state managers and of the routine runner, which outlive scene
/// loads, and binds those and every other manager of the engine. Needs nothing.
void BindEngineManagers(IDependencyContrainer& container);

/// The time, input, options, template and user-activity controllers, and the pool of scene objects. Needs the managers.
void BindEngineControllers(IDependencyContrainer& container);

/// What the options controller makes its model with. Needs `ICommunityFactory`.
void BindOptionsFactory(IDependencyContrainer& container);

void SetupTimeController(IDependencyContrainer& container);
/// Needs `IOptionsFactory`.
void SetupOptionsController(IDependencyContrainer& container);
/// Needs `IResourceController` and `IPathResolver`.
void SetupPrefabController(IDependencyContrainer& container);

void RegisterEngineBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
