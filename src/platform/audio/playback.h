// One run through a sound or a video. Its time is the engine's real time and never the sound device's, so it passes,
// and ends, the same when muted, headless or without a device.
#pragma once

#include <memory>

#include "platform/audio/mixer.h"

namespace platform {

class Clock;
class Engine;

class Playback {
public:
    /// Starts at once. `sound` is null for a silent video.
    Playback(Engine& engine, const MediaBytes& sound, double length, const Voice::Controls& controls);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    /// Seconds from the start, or from the start of this round of a loop.
    double position() const;
    bool hasEnded() const { return !_controls.loop && position() >= _length; }

    const Voice::Controls& controls() const { return _controls; }
    /// Ignored once it has ended.
    void SetControls(const Voice::Controls& controls);

private:
    const Clock& _clock;
    double _length;
    Voice::Controls _controls;
    /// The position when the controls last changed, and the real time of that.
    double _markPosition = 0;
    double _markTime;
    std::shared_ptr<Voice> _voice;
};

}  // namespace platform
