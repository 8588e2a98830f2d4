// What the level's windows add to a container and to the behaviours of templates.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// Needs only `IDependencyInjection` to be bound before, and no set-up.
void BindLevelWindows(IDependencyContrainer& container);
void RegisterLevelWindowBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
