#include "platform/host/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/exceptions.h"

namespace platform {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(bool simulated) : _simulated(simulated), _startup(SteadySeconds()) {}

void Clock::setTimeScale(float scale) {
    if (!(scale >= 0)) {
        throw ArgumentOutOfRangeException("scale");
    }
    _timeScale = scale;
}

double Clock::realtimeSinceStartup() const {
    return _simulated ? _simulatedRealtime : SteadySeconds() - _startup;
}

std::int64_t Clock::unixMilliseconds() const {
    using namespace std::chrono;
    if (_simulated) {
        return kSimulatedEpoch + std::llround(_simulatedRealtime * 1000) + _wallOffset;
    }
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + _wallOffset;
}

void Clock::Advance(double realSeconds) {
    ++_frameCount;
    _simulatedRealtime += realSeconds;
    _unscaledDelta = std::min(realSeconds, kMaxStep);
    _unscaledTime += _unscaledDelta;
    _delta = _unscaledDelta * _timeScale;
    _time += _delta;
}

}  // namespace platform
