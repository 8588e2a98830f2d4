#include "platform/host/runtimes.h"

#include "platform/scene/collider.h"

namespace platform {

// A runtime may use those above it.
void InstallRuntimes(Engine& engine) {
    InstallColliders(engine);
}

}  // namespace platform
