// What the characters' views add to a container and to the registry.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// `ICharacterViewTaskFactory`. Needs `ISceneViewController`.
void BindCharacterViews(IDependencyContrainer& container);

void RegisterCharacterViewBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
