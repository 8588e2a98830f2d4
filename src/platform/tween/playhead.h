// The position within a clip, and the stretches of it that a step passes over.
#pragma once

#include <optional>

namespace platform {

/// Seconds by which a clock may fall short of a moment and still have reached it, so that thirty steps of 1/60 make
/// half a second however they round.
inline constexpr double kTimeTolerance = 1e-5;

/// A step is taken in sweeps, one for each round of a loop that it touches:
///
///   playhead.Advance(seconds);
///   while (const auto sweep = playhead.NextSweep()) { ... }
class Playhead {
public:
    struct Sweep {
        /// Every moment of a round is in exactly one sweep; the first holds the moment 0.
        bool Contains(float moment) const { return (moment > from || includesStart) && moment <= to; }

        float from;
        float to;
        bool includesStart;
        bool reachesEnd;
    };

    /// A step sweeps no more rounds than this; it passes over the others unreported, so that damaged data, a loop of
    /// next to no length or a speed beyond all measure, cannot hold up the frame.
    static constexpr double kMostRounds = 1000;

    Playhead() = default;
    /// A clip without length, or no longer than the tolerance, does not loop.
    Playhead(float length, bool loops) : _length(length), _loops(loops && length > kTimeTolerance) {}

    /// Seconds into the current round, never past the end.
    float time() const;
    /// Jumps without sweeping what lies before `time`.
    void SkipTo(float time);
    /// The clip does not loop, and its end has been swept.
    bool isFinished() const { return _isFinished; }

    /// Time never runs backwards.
    void Advance(float seconds);
    std::optional<Sweep> NextSweep();

private:
    float _length = 0;
    bool _loops = false;
    /// From the start of the round in which `_swept` lies.
    double _position = 0;
    float _swept = 0;
    bool _isAtStart = true;
    bool _isSweepDue = false;
    bool _isFinished = false;
};

}  // namespace platform
