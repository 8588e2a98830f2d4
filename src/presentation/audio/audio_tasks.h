// The work of the audio controller that may have to wait for a clip.
#pragma once

#include "core/feature/factory.h"
#include "core/poolable.h"
#include "presentation/audio/audio_controller.h"

namespace calverin {

// Serves as the error domain of the audio tasks: the plain enum inside lets codes be written as
// `AudioErrorCode::UNKNOWN`, next to the domain's name.
struct AudioErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Audio";
    enum {
        // The values count up from 0, so `LOAD_AUDIO_CLIP_FAILED` is 2; a code inserted in the
        // middle would shift those after it.
        UNKNOWN,
        REQUESTED_MUSIC_ALREADY_PLAYING,
        LOAD_AUDIO_CLIP_FAILED,
        CREATE_AUDIO_PLAYER_FAILED,
        STOP_PLAYING_MUSIC_FAILED,
        START_SOUNDTRACK_FAILED,
        PLAY_SOUND_EFFECT_FAILED,
    };
};

// The tasks come back set up but not started; executing them is left to the caller.
class IAudioTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreateStartSoundtrack(SoundTrackType type, bool fastFade) = 0;
    virtual Ref<IPlaySoundEffect> CreatePlaySoundEffect(SoundEffect effect) = 0;
    // The task's result is a `Ref<IAudioPlayer>`.
    virtual Ref<ITask> CreateAudioPlayer(const Asset& audioAsset, AudioPlayerType type) = 0;
};

class AudioTaskFactory final : public FactoryByDependencyInjection, public IAudioTaskFactory {
public:
    using Inject = Deps<IDependencyInjection, IAutoPoolablePool>;
    AudioTaskFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& pool);

    Ref<ITask> CreateStartSoundtrack(SoundTrackType type, bool fastFade) override;
    Ref<IPlaySoundEffect> CreatePlaySoundEffect(SoundEffect effect) override;
    Ref<ITask> CreateAudioPlayer(const Asset& audioAsset, AudioPlayerType type) override;

    /// The class of the effects' tasks, for those who fill the pool.
    static PooledClass PlaySoundEffectClass();

private:
    // Kept beyond construction because `CreateStartSoundtrack` looks for a provider of locations
    // at each call.
    IDependencyInjection& _dependencyInjection;
    // Supplies the tasks for sound effects; the other two kinds are created anew.
    IAutoPoolablePool& _pool;
};

}  // namespace calverin
