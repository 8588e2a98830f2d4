// What a location's objects and its idle life add to a container and to the registry.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// `IInteractiveObjectFactory`, `IInteractiveObjectController`, `ICustomizableObjectController` and
/// `ILocationLifeSimulationController`. Needs only `BindCore`.
void BindLocationLife(IDependencyContrainer& container);

// They may run in any order, before or after the set-up of their collaborators.
void SetupInteractiveObjectController(IDependencyContrainer& container);
void SetupCustomizableObjectController(IDependencyContrainer& container);
void SetupLocationLifeSimulationController(IDependencyContrainer& container);

void RegisterLocationLifeBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
