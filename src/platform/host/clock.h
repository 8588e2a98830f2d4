// The engine's three times: scaled (the game's), real (since the start) and wall (the calendar's).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Clock {
public:
    /// The longest step before scaling, however long a frame really took.
    static constexpr double kMaxStep = 1.0 / 3;
    /// Where a simulated wall clock starts: 2024-03-04 12:00:00 UTC.
    static constexpr std::int64_t kSimulatedEpoch = 1'709'553'600'000;

    /// In a simulated clock, real and wall time move with the frames only.
    explicit Clock(bool simulated);

    bool isSimulated() const { return _simulated; }

    /// 0 before the first frame.
    std::int64_t frameCount() const { return _frameCount; }
    /// The scaled seconds of this frame, and their sum.
    float deltaTime() const { return static_cast<float>(_delta); }
    double time() const { return _time; }
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
    double unscaledTime() const { return _unscaledTime; }
    float timeScale() const { return _timeScale; }
    /// From the next frame on. Throws on a negative scale.
    void setTimeScale(float scale);

    /// Seconds since the engine was made.
    double realtimeSinceStartup() const;
    /// Milliseconds since 1970, UTC.
    std::int64_t unixMilliseconds() const;
    /// Makes the wall clock jump, forwards or back; it runs on from there.
    void setUnixMilliseconds(std::int64_t now) { _wallOffset += now - unixMilliseconds(); }
    /// In a simulated clock, lets real time pass between two frames, as while the game lies in the background: the
    /// wall clock moves with it. Throws on a negative span, and in a clock that is not simulated.
    void PassRealTime(double seconds);
    /// Seconds since the machine started, sleep included: real time that goes on while the game is closed, which no
    /// one can set. A simulated clock counts them from `setBootSeconds`, which a host that runs the game again gives.
    double bootSeconds() const;
    void setBootSeconds(double seconds) { _bootBase = seconds - _simulatedRealtime; }
    /// Names the machine's present run, so that boot seconds of another are not compared; empty where unknown.
    const std::string& bootId() const { return _bootId; }
    /// A simulated clock names the run that its host gives, as a host that restarts the machine between two runs of
    /// the game does. Throws in a clock that is not simulated.
    void setBootId(std::string id);

    /// Frames a second that a window does not exceed; 0 or less leaves the pace to the display.
    int targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    friend class Engine;

    void Advance(double realSeconds);

    bool _simulated;
    std::int64_t _frameCount = 0;
    double _delta = 0;
    double _time = 0;
    double _unscaledDelta = 0;
    double _unscaledTime = 0;
    double _simulatedRealtime = 0;
    double _startup;
    std::int64_t _wallOffset = 0;
    double _bootBase = 0;
    std::string _bootId;
    float _timeScale = 1;
    int _targetFrameRate = 60;
};

}  // namespace platform
