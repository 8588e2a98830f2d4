/*
 * Drives one audio source through playing, pausing, stopping and changes of clip. `Play` registers
 * the player for updates; `Update` then moves a running fade along and notices when the clip has
 * run out. The fade level is one factor of the source's volume, beside the player's own and the
 * manager's. Disposal stops the player and gives its source back to the factory.
 */
#include "presentation/audio/audio_player.h"

#include "app/time/time_manager.h"
#include "base/math.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_manager.h"
#include "resources/cleanup_controller.h"

namespace calverin {
namespace {

// Fades no longer than this are skipped, which keeps a zero length out of the division in
// `BeginFade`.
constexpr float kShortestFadeSeconds = 0.0001f;
/// A fade changes the volume at most this often, however fast the frames come.
constexpr std::int64_t kFadeChangeTimeoutMilliseconds = 20;

}  // namespace

EngineAudioPlayer::EngineAudioPlayer(const Collaborators& collaborators, Ref<AudioSource> source, AudioPlayerType type)
    : _with(collaborators), _source(Require(std::move(source), "audioSource")), _type(type) {
    ManagerSettingsChanged();
}

const std::string& EngineAudioPlayer::name() const {
    return _source->object().name();
}

bool EngineAudioPlayer::isLooped() const {
    return _source->loop();
}

void EngineAudioPlayer::setLooped(bool looped) {
    _source->setLoop(looped);
}

void EngineAudioPlayer::setMuted(bool muted) {
    _muted = muted;
    ManagerSettingsChanged();
}

void EngineAudioPlayer::setVolume(float volume) {
    _volume = Clamp01(volume);
    ManagerSettingsChanged();
}

void EngineAudioPlayer::setAudioClip(Ref<AudioClip> clip) {
    _audioClip = std::move(clip);
    // The source keeps the old clip until the fade-out ends, while `_audioClip` already holds the
    // new one. This also replaces a running fade to a stop, so the player carries on with the new
    // clip.
    if (_audioClip && isPlaying() && _fadeSeconds > kShortestFadeSeconds) {
        BeginFade(Fade::OutToSwitch, _fadeSeconds);
    } else {
        PutClipOnSource();
    }
}

bool EngineAudioPlayer::isPlaying() const {
    // Counting a pause as playing keeps `Update` from taking it for the end of the clip.
    return _paused || (_source && _source->isPlaying());
}

void EngineAudioPlayer::Play(float fadeSeconds) {
    if (isPlaying()) {
        return;
    }
    _fadeSeconds = fadeSeconds;
    const bool fadesIn = fadeSeconds > kShortestFadeSeconds;
    _fadeLevel = fadesIn ? 0 : 1;
    BeginFade(fadesIn ? Fade::In : Fade::None, fadeSeconds);
    // Puts the starting level on the source before it sounds, so that a fade-in begins from
    // silence.
    ManagerSettingsChanged();
    _source->Play();
    SetWaitForUpdate(true);
}

void EngineAudioPlayer::Pause() {
    _source->Pause();
    _paused = true;
}

void EngineAudioPlayer::Resume() {
    _source->Resume();
    _paused = false;
}

void EngineAudioPlayer::Stop(float fadeSeconds) {
    // Fades advance in `Update`, so a player that is not registered for updates stops at once.
    if (fadeSeconds > kShortestFadeSeconds && _waitForUpdate) {
        BeginFade(Fade::OutToStop, fadeSeconds);
        return;
    }
    SetWaitForUpdate(false);
    _fade = Fade::None;
    _paused = false;
    _source->Stop();
    // Completes a change of clip that was still waiting for its fade-out, so the next `Play` uses
    // the latest clip.
    PutClipOnSource();
}

void EngineAudioPlayer::ManagerSettingsChanged() {
    const IAudioManager& manager = _with.audioManager;
    const bool isMusic = _type == AudioPlayerType::Music;
    _source->setMute(_muted || (isMusic ? manager.isMusicMuted() : manager.isSoundsMuted()));
    // For example, a volume of 0.8, a fade level of 0.5 and a manager volume of 0.5 give 0.2.
    _source->setVolume(_volume * _fadeLevel * (isMusic ? manager.musicVolume() : manager.soundsVolume()));
}

void EngineAudioPlayer::Update() {
    if (_fade != Fade::None) {
        AdvanceFade();
    }
    // A finished fade-out has already called `Stop`, which clears `_waitForUpdate`, so it does not
    // raise the event.
    if (_waitForUpdate && !isPlaying()) {
        // Keeps the player alive through the event: stopping cancels its registration, and a
        // handler may dispose of it.
        const Ref<EngineAudioPlayer> self = Self(this);
        Stop();
        _playingCompleted.Raise();
    }
}

void EngineAudioPlayer::BeginFade(Fade fade, float seconds) {
    _fade = fade;
    // The rate covers the full range: two seconds give 0.0005 per millisecond, so a fade-out from
    // level 0.5 takes one second.
    _fadeLevelPerMillisecond = fade == Fade::None ? 0 : (fade == Fade::In ? 1 : -1) / (seconds * 1000);
    _fadeChangeTimeMilliseconds = _with.timeManager.currentTimeMilliseconds();
}

void EngineAudioPlayer::AdvanceFade() {
    const std::int64_t now = _with.timeManager.currentTimeMilliseconds();
    const std::int64_t elapsed = now - _fadeChangeTimeMilliseconds;
    // Returning without moving the change time lets short frames add up: two of 10 ms make one
    // step of 20.
    if (elapsed >= 0 && elapsed < kFadeChangeTimeoutMilliseconds) {
        return;
    }
    // A clock that went back restarts the count from now.
    _fadeChangeTimeMilliseconds = now;
    _fadeLevel =
        Clamp01(_fadeLevel + static_cast<float>(std::max<std::int64_t>(elapsed, 0)) * _fadeLevelPerMillisecond);
    ManagerSettingsChanged();
    // Exact comparison works because the clamp ends at precisely 0 or 1.
    if (_fadeLevel == (_fade == Fade::In ? 1 : 0)) {
        FinishFade();
    }
}

void EngineAudioPlayer::FinishFade() {
    const Fade finished = std::exchange(_fade, Fade::None);
    if (finished == Fade::OutToStop) {
        Stop();
    } else if (finished == Fade::OutToSwitch) {
        PutClipOnSource();
        BeginFade(Fade::In, _fadeSeconds);
    }
}

void EngineAudioPlayer::PutClipOnSource() {
    if (_source->clip() == _audioClip) {
        return;
    }
    _source->setClip(_audioClip);
    if (_type == AudioPlayerType::Music) {
        _with.cleanupController.RequestCleanup();
    }
}

void EngineAudioPlayer::SetWaitForUpdate(bool wait) {
    // Repeated requests change nothing, so the player is not registered twice.
    if (std::exchange(_waitForUpdate, wait) == wait) {
        return;
    }
    if (wait) {
        _with.updateManager.RegisterForUpdate(Self(this));
    } else {
        _with.updateManager.CancelUpdate(Self(this));
    }
}

void EngineAudioPlayer::DoManagedDispose() {
    if (!_source) {
        return;
    }
    // Cleared before `Stop`, which then takes the clip off the source, so the source goes back
    // without one.
    _audioClip = nullptr;
    Stop();
    // Has to come before `_source` is emptied, because the factory reads the source from the
    // player.
    _with.factory.AudioPlayerWillDispose(*this);
    _source = nullptr;
}

}  // namespace calverin
