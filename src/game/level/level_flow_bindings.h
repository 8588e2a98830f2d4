// What the level flow and the HUD round the board add to the container and to the behaviours that templates can name.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// After `BindResources`.
void BindLevelFlow(IDependencyContrainer& container);
/// After the player controller's set-up.
void SetupGameController(IDependencyContrainer& container);
/// Before the UI root is set up.
void SetupGameUIController(IDependencyContrainer& container);
void SetupGameStatController(IDependencyContrainer& container);

void RegisterLevelHudBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
