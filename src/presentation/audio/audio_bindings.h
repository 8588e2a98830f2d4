// What audio adds to the container.
#pragma once

namespace calverin {

class IDependencyContrainer;
class ILocalSettings;

/// Needs an `EngineAudioManager` bound as `IAudioManager`.
void BindAudio(IDependencyContrainer& container);
void SetupAudioController(IDependencyContrainer& container, ILocalSettings& settings);

}  // namespace calverin
