// How the developer console and the debugging aids join the game.
#pragma once

#include "core/disposable.h"

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

class IDependencyContrainer;

/// Builds and installs the console, once the controllers are set up. It lasts for as long as the caller keeps it.
Ref<IDisposable> InstallConsole(IDependencyContrainer& container);

void RegisterDebugBehaviours(BehaviourRegistry& registry);

}  // namespace calverin
