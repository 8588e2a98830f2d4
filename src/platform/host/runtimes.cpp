#include "platform/host/runtimes.h"

#include "platform/render/render_system.h"
#include "platform/scene/collider.h"

namespace platform {

// A runtime may use those above it.
void InstallRuntimes(Engine& engine) {
    InstallColliders(engine);
    InstallRendering(engine);
}

}  // namespace platform
