/*
 * Gives an engine its shared objects and behaviours in one fixed sequence, in which the place of a
 * line matters as much as its presence.
 */
#include "platform/host/runtimes.h"

#include "platform/animator/animator.h"
#include "platform/assets/assets_runtime.h"
#include "platform/audio/audio_output.h"
#include "platform/device/device.h"
#include "platform/host/engine.h"
#include "platform/host/frame_steps.h"
#include "platform/host/held_keys.h"
#include "platform/iso/iso_world.h"
#include "platform/net/web_client.h"
#include "platform/render/render_system.h"
#include "platform/scene/collider.h"
#include "platform/services/services.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/install.h"
#include "platform/video/video_player.h"

namespace platform {

// A runtime may use those above it.
void InstallRuntimes(Engine& engine) {
    // The window host looks this up on each key event, so it has to exist before the first frame
    // is begun.
    engine.Install<HeldKeys>();
    InstallDevice(engine);
    InstallNet(engine);
    InstallAssets(engine);
    InstallAudio(engine);
    InstallColliders(engine);
    InstallRendering(engine);
    InstallCanvas(engine);
    // An IsoWorld adds its sorting to these steps when enabled and removes it when disabled.
    engine.Install<FrameSteps>(engine);
    InstallTweens(engine);
    InstallAnimators(engine);
    InstallSkeletons(engine);
    InstallIso(engine);
    InstallVideo(engine);
    InstallServices(engine);
}

}  // namespace platform
