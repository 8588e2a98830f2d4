// What the animations and views add to the container and to the behaviours that templates can name.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// The tween manager and the two factories. Needs `BindCore`.
void BindAnimations(IDependencyContrainer& container);

void RegisterViewBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
