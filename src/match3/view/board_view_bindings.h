// What the board's scene, views and animations add to the container and to the behaviours that templates can name.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;
struct LevelScope;

/// Needs `BindAnimations` and `BindAudio`.
void BindBoardViews(IDependencyContrainer& container);

/// Gives the view factory the pool of scene objects.
void SetupGameplayViewFactory(IDependencyContrainer& container);

/// Points the factories that outlive a level at the one that is about to start.
void SetupBoardFactories(const LevelScope& level);

void RegisterBoardViewBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
