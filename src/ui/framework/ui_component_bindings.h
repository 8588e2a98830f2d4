// What the UI's components add to the container and to the behaviours that templates can name.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// The common factory. Needs `IObjectManager`.
void BindUIComponents(IDependencyContrainer& container);

void RegisterUIComponentBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
