// The game's own behaviours, by the names that templates and scenes use.
#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

/// For every program that reads the game's templates. Each subsystem's registration is called from here.
void RegisterGameBehaviours(platform::BehaviourRegistry& registry);

}  // namespace calverin
