/*
 * Plays its clip through one Playback object, which exists from a restart until it is stopped or
 * replaced. The fields hold the wanted settings, and each setter of a control passes them on
 * through ApplyControls, so a change is heard in mid-clip. With nothing playing they simply wait
 * for the next restart.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/playback.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {
namespace {

// Muting sends a gain of 0 but leaves the volume field alone: a source at 0.4 returns to 0.4 when
// unmuted.
Voice::Controls ControlsOf(const AudioSource& source, bool paused) {
    return {.gain = source.mute() ? 0 : source.volume(), .loop = source.loop(), .paused = paused};
}

}  // namespace

// Defined here, where Playback is a complete type, as destroying the unique_ptr to it requires.
AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::DescribeFields(FieldList& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Add("volume", &AudioSource::_volume);
    fields.Add("mute", &AudioSource::_mute);
    fields.Add("loop", &AudioSource::_loop);
}

void AudioSource::setClip(Ref<AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    _clip = std::move(clip);
    if (_clip && isUnderWay()) {
        Restart();
    } else {
        Stop();
    }
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyControls();
}

void AudioSource::setMute(bool mute) {
    _mute = mute;
    ApplyControls();
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    ApplyControls();
}

void AudioSource::Play() {
    if (_clip && isActiveAndEnabled()) {
        // Cleared first, since Restart hands the flag to the new playback.
        _paused = false;
        Restart();
    }
}

void AudioSource::Stop() {
    _playback.reset();
}

double AudioSource::time() const {
    return isUnderWay() ? _playback->position() : 0;
}

bool AudioSource::isUnderWay() const {
    return _playback && !_playback->hasEnded();
}

// Needs a clip; both callers check for one.
void AudioSource::Restart() {
    _playback = std::make_unique<Playback>(engine(), _clip->bytes(), _clip->length(), ControlsOf(*this, _paused));
}

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    ApplyControls();
}

void AudioSource::ApplyControls() {
    if (_playback) {
        _playback->SetControls(ControlsOf(*this, _paused));
    }
}

}  // namespace platform
