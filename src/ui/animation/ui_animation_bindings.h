// What the UI's animations add to the container and to the behaviours that templates can name.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// The UI animation factory. Needs `BindCore` and `IAudioController`.
void BindUIAnimations(IDependencyContrainer& container);

void RegisterUIAnimationBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
