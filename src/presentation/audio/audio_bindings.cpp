/*
 * Registers audio in the container and then connects the controller to its services. Call
 * BindAudioManager and BindAudio before SetupAudioController, which asks the container for what
 * they bind.
 */
#include "presentation/audio/audio_bindings.h"

#include "app/engine/manager_object.h"
#include "presentation/audio/audio_controller_impl.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/audio_tasks.h"

namespace calverin {

void BindAudioManager(IDependencyContrainer& container) {
    container.BindTo<IAudioManager>(CreateManagerObject<EngineAudioManager>("AudioManager"));
}

void BindAudio(IDependencyContrainer& container) {
    // AudioController serves two interfaces, so code that only makes players can depend on the
    // factory alone.
    container.BindSingleton<IAudioController, AudioController>()
        .BindSingleton<IAudioPlayerFactory, AudioController>()
        .BindSingleton<IAudioTaskFactory, AudioTaskFactory>();
}

void SetupAudioController(IDependencyContrainer& container, ILocalSettings& settings) {
    // The resource, cleanup, update and time services are not bound here, so they must be
    // available in the container before this call.
    container.Shared<AudioController>().Setup(
        {settings, container.Shared<IResourceController>(), container.Shared<ICleanupController>(),
         container.Shared<IAudioManager>(), container.Shared<IUpdateManager>(), container.Shared<ITimeManager>(),
         container.Shared<IAudioTaskFactory>()});
}

}  // namespace calverin
