// What the animations and views add to the container and to the behaviours that templates can name.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// The tween manager, the animation and model factories, the animation tasks' factory and the animation controller.
/// Needs `BindCore`.
void BindAnimations(IDependencyContrainer& container);
/// Needs `IUIAnimationFactory`.
void SetupAnimationController(IDependencyContrainer& container);

void RegisterViewBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
