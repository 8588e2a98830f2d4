// The preloaders' tasks and template behaviours; the UI animations' bindings include them.
#pragma once

#include "core/injection/container.h"

namespace platform {
class BehaviourRegistry;
}

namespace calverin {

void BindPreloaders(IDependencyContrainer& container);
void RegisterPreloaderBehaviours(BehaviourRegistry& registry);

}  // namespace calverin
