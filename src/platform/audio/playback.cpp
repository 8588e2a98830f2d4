/*
 * Keeps the position by arithmetic alone, as the position at the last mark plus the real time
 * since then unless paused, while the voice is merely given the same controls.
 */
#include "platform/audio/playback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_output.h"
#include "platform/host/engine.h"

namespace platform {

Playback::Playback(Engine& engine, const MediaBytes& sound, double length, const Voice::Controls& controls)
    : _clock(engine.time()),
      _length(length),
      _controls(controls),
      _voice(sound ? engine.Get<AudioOutput>().Play(sound, controls) : nullptr) {
    // Taken last, since the first sound has to wait for the device to open.
    _markTime = _clock.realtimeSinceStartup();
}

Playback::~Playback() {
    if (_voice) {
        _voice->Stop();
    }
}

double Playback::position() const {
    const double played = _markPosition + (_controls.paused ? 0 : _clock.realtimeSinceStartup() - _markTime);
    return _controls.loop && _length > 0 ? std::fmod(played, _length) : std::min(played, _length);
}

void Playback::SetControls(const Voice::Controls& controls) {
    if (hasEnded()) {
        return;
    }
    // Worked out under the old controls, before they and the mark's time change. A 10-second loop
    // 23 seconds in is marked at 3, so with looping turned off it ends 7 seconds later.
    _markPosition = position();
    _markTime = _clock.realtimeSinceStartup();
    _controls = controls;
    if (_voice) {
        _voice->SetControls(controls);
    }
}

}  // namespace platform
