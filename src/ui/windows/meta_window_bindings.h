// What the windows of the shop, the prizes, the riddle and the settings add to the container and to the templates.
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

}  // namespace calverin
