/*
 * Turns clock steps into consecutive stretches of a clip. `Advance` only moves the position;
 * `NextSweep` is then called until it returns nothing, since one call handles one round and, in a
 * loop, takes that round's length off the position.
 */
#include "platform/tween/playhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

float Playhead::time() const {
    const double round = _loops ? std::floor((_position + kTimeTolerance) / _length) * _length : 0;
    const double time = _position - round;
    return time + kTimeTolerance >= _length ? _length : static_cast<float>(std::max(time, 0.0));
}

void Playhead::SkipTo(float time) {
    _swept = std::clamp(time, 0.0f, _length);
    _position = _swept;
    _isAtStart = _swept == 0;
    _isFinished = false;
}

void Playhead::Advance(float seconds) {
    _position += seconds > 0 ? seconds : 0;
    // Past the limit, the place within the round is kept on top of 999 whole rounds: at a length
    // of 0.5, a position of 700.2 becomes 499.7. The negated comparison also catches NaN.
    if (_loops && !(_position < kMostRounds * _length)) {
        _position = (std::isfinite(_position) ? std::fmod(_position, _length) : 0) + (kMostRounds - 1) * _length;
    }
    _isSweepDue = true;
}

std::optional<Playhead::Sweep> Playhead::NextSweep() {
    if (_isFinished || !std::exchange(_isSweepDue, false)) {
        return std::nullopt;
    }
    const double reach = _position + kTimeTolerance;
    const bool reachesEnd = reach >= _length;
    // `to` includes the tolerance and becomes the next `from`, so a moment reached early is not
    // reported again.
    const Sweep sweep{_swept, reachesEnd ? _length : static_cast<float>(reach), _isAtStart, reachesEnd};
    _swept = sweep.to;
    _isAtStart = false;
    if (reachesEnd && _loops) {
        _position -= _length;
        _swept = 0;
        _isAtStart = true;
        _isSweepDue = true;
    }
    _isFinished = reachesEnd && !_loops;
    return sweep;
}

}  // namespace platform
