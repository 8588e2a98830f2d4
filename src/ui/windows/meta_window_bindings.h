// What the windows of the shop, the prizes, the riddle and the settings, and the HUD round the board, add to the
// container and to the templates.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// `IEconomyWindows`, `ISettingsTaskFactory`, `IBugReportingWindowHost` and `IRateAppWindowOwner`. They look their
/// collaborators up only when a window is asked for.
void BindMetaWindows(IDependencyContrainer& container);

void RegisterMetaWindowBehaviours(platform::BehaviourRegistry& registry);
/// The HUD round the board, and the window that offers a booster during a level.
void RegisterLevelHudBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
