/*
 * Derives game, real, wall and boot time from the system's clocks or, when simulated, from seconds
 * handed in. Advance moves the frame times in both modes, while PassRealTime moves only the
 * simulated real time, from which the simulated wall and boot times follow.
 */
#include "platform/host/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "base/exceptions.h"

namespace platform {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ReadBootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    // Stays empty if the file cannot be read.
    std::string id;
    std::getline(file, id);
    return id;
}

}  // namespace

Clock::Clock(bool simulated)
    : _simulated(simulated), _startup(SteadySeconds()), _bootId(simulated ? "simulated" : ReadBootId()) {}

double Clock::bootSeconds() const {
    if (_simulated) {
        // After 10 simulated seconds, setBootSeconds(100) stores a base of 90, so this gives 100
        // at that moment.
        return _bootBase + _simulatedRealtime;
    }
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return SteadySeconds();
    }
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Clock::setBootId(std::string id) {
    if (!_simulated) {
        throw InvalidOperationException("Only a simulated clock is given the name of the machine's run.");
    }
    _bootId = std::move(id);
}

void Clock::setTimeScale(float scale) {
    // Written as a negation so that NaN is refused too; 0 is allowed and stops game time.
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
        // After 1.5 simulated seconds this is the epoch plus 1500, plus the offset left by
        // setUnixMilliseconds.
        return kSimulatedEpoch + std::llround(_simulatedRealtime * 1000) + _wallOffset;
    }
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + _wallOffset;
}

void Clock::PassRealTime(double seconds) {
    if (!_simulated) {
        throw InvalidOperationException("Only a simulated clock lets real time pass.");
    }
    if (!(seconds >= 0)) {
        throw ArgumentOutOfRangeException("seconds");
    }
    _simulatedRealtime += seconds;
}

void Clock::Advance(double realSeconds) {
    ++_frameCount;
    _simulatedRealtime += realSeconds;
    // Only the frame step is capped, not real time: a frame of 0.5 seconds at scale 2 adds 0.5 to
    // real time, 1/3 to unscaled time and 2/3 to game time.
    _unscaledDelta = std::min(realSeconds, kMaxStep);
    _unscaledTime += _unscaledDelta;
    _delta = _unscaledDelta * _timeScale;
    _time += _delta;
}

}  // namespace platform
