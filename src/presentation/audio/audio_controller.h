// The way to sound for the rest of the game: one looping track at a time, and any number of effects at once.
#pragma once

#include "core/feature/controller.h"
#include "presentation/audio/audio_player.h"
#include "resources/sound_effect.h"

namespace calverin {

class Asset;

class IManagedAudio : public virtual Object {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

/// Succeeds when the effect has played to its end.
class IPlaySoundEffect : public virtual ITask, public virtual IManagedAudio {};

/// Which location's track to play. The story binds it; without one, every place has the common track.
class ILocationIdProvider : public virtual Object {
public:
    /// -1 while there is no location.
    virtual int GetCurrentLocationId() const = 0;
};

class IAudioController : public virtual IController {
public:
    virtual bool isPlayingMusic() const = 0;
    virtual Ref<IAudioPlayer> musicPlayer() const = 0;

    /// A failure of these two is only logged.
    virtual void StartSoundtrack(SoundTrackType type) = 0;
    virtual void PlaySoundEffect(SoundEffect effect) = 0;

    virtual void StopSoundtrack(float fadeSeconds) = 0;
    virtual void RestartSoundtrackIfExist() = 0;

    /// Asking for the track that is playing changes nothing.
    virtual Ref<ITask> CreateStartSoundtrack(SoundTrackType type, bool fastFade) = 0;
    virtual Ref<IPlaySoundEffect> CreatePlaySoundEffect(SoundEffect effect) = 0;

    /// The task's data is an `IAudioPlayer` with the clip on it. Whoever asked for a sound's player disposes it.
    virtual Ref<ITask> CreateAudioPlayer(const Asset& asset, AudioPlayerType type) = 0;

    /// These drop clips from the cache, unless somebody holds them.
    virtual void ClearSoundEffect(SoundEffect effect) = 0;
    virtual void ClearSoundTrack() = 0;

    /// Notes a track for the next `ClearSoundTrack`.
    virtual void AddSoundTrackAsset(const Asset& asset) = 0;
};

}  // namespace calverin
