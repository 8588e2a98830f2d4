// Plays one sound or piece of music, under the manager's volumes and mutes, with fades at its start and end and from
// one clip to the next.
#pragma once

#include "base/event.h"
#include "core/updatable.h"
#include "resources/media_types.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace calverin {

class IAudioManager;
class IAudioPlayerFactory;
class ICleanupController;
class ITimeManager;

class IAudioPlayer : public virtual IDisposable {
public:
    /// Raised once the clip has run out; not by `Stop`, and not while paused.
    virtual Event<>& playingCompleted() = 0;

    virtual AudioPlayerType type() const = 0;
    virtual const std::string& name() const = 0;
    virtual AudioSource& GetAudioSource() const = 0;

    virtual bool isLooped() const = 0;
    virtual void setLooped(bool looped) = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;

    /// A player that was started with a fade fades out, switches and fades in again.
    virtual const Ref<AudioClip>& audioClip() const = 0;
    virtual void setAudioClip(Ref<AudioClip> clip) = 0;

    /// Also while paused.
    virtual bool isPlaying() const = 0;
    virtual bool isPausing() const = 0;

    /// Does nothing while playing.
    virtual void Play(float fadeSeconds = 0) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop(float fadeSeconds = 0) = 0;

    virtual void ManagerSettingsChanged() = 0;
};

class EngineAudioPlayer final : public Disposable, public IAudioPlayer, public IUpdatable {
public:
    struct Collaborators {
        ICleanupController& cleanupController;
        IAudioManager& audioManager;
        IUpdateManager& updateManager;
        ITimeManager& timeManager;
        IAudioPlayerFactory& factory;
    };

    EngineAudioPlayer(const Collaborators& collaborators, Ref<AudioSource> source, AudioPlayerType type);

    Event<>& playingCompleted() override { return _playingCompleted; }

    AudioPlayerType type() const override { return _type; }
    const std::string& name() const override;
    AudioSource& GetAudioSource() const override { return *_source; }

    bool isLooped() const override;
    void setLooped(bool looped) override;
    bool isMuted() const override { return _muted; }
    void setMuted(bool muted) override;
    float volume() const override { return _volume; }
    void setVolume(float volume) override;

    const Ref<AudioClip>& audioClip() const override { return _audioClip; }
    void setAudioClip(Ref<AudioClip> clip) override;

    bool isPlaying() const override;
    bool isPausing() const override { return _paused; }

    void Play(float fadeSeconds = 0) override;
    void Pause() override;
    void Resume() override;
    void Stop(float fadeSeconds = 0) override;

    void ManagerSettingsChanged() override;

private:
    enum class Fade { None, In, OutToSwitch, OutToStop };

    void Update() override;
    void BeginFade(Fade fade, float seconds);
    void AdvanceFade();
    void FinishFade();
    void PutClipOnSource();
    void SetWaitForUpdate(bool wait);
    void DoManagedDispose() override;

    Collaborators _with;
    /// Empty after disposal, when it has gone back to the factory for another player.
    Ref<AudioSource> _source;
    AudioPlayerType _type;
    Ref<AudioClip> _audioClip;
    Event<> _playingCompleted;
    float _volume = 1;
    bool _muted = false;
    bool _paused = false;
    bool _waitForUpdate = false;

    /// That of the latest `Play`, which a change of clip uses too.
    float _fadeSeconds = 0;
    Fade _fade = Fade::None;
    float _fadeLevel = 1;
    float _fadeLevelPerMillisecond = 0;
    std::int64_t _fadeChangeTimeMilliseconds = 0;
};

}  // namespace calverin
