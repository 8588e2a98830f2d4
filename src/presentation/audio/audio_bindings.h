// What audio adds to the container.
#pragma once

namespace calverin {

class IDependencyContrainer;
class ILocalSettings;

/// Makes the scene object "AudioManager", which outlives scene loads, and binds it as `IAudioManager`.
void BindAudioManager(IDependencyContrainer& container);
/// Needs an `EngineAudioManager` bound as `IAudioManager`.
void BindAudio(IDependencyContrainer& container);
void SetupAudioController(IDependencyContrainer& container, ILocalSettings& settings);

}  // namespace calverin
