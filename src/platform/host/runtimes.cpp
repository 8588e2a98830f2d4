#include "platform/host/runtimes.h"

#include "platform/assets/assets_runtime.h"
#include "platform/audio/audio_output.h"
#include "platform/device/device.h"
#include "platform/net/web_client.h"
#include "platform/render/render_system.h"
#include "platform/scene/collider.h"

namespace platform {

// A runtime may use those above it.
void InstallRuntimes(Engine& engine) {
    InstallDevice(engine);
    InstallNet(engine);
    InstallAssets(engine);
    InstallAudio(engine);
    InstallColliders(engine);
    InstallRendering(engine);
}

}  // namespace platform
