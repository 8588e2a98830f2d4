// How long a wait for a stored moment has left by the clock that reads it.
#pragma once

#include "base/date_time.h"

namespace platform {

/// A wait for the moment `due`, which lasts `period` from its start. A clock set back, or one that ran fast when the
/// moment was stored and has since been put right, can leave the moment further off than that. The wait then ends
/// at most one period after the clock that reads it, and on a clock that is right it ends at its moment. Every
/// reading works this out from the moment and the clock, and nothing is kept of a jump, so that a model in play, the
/// game service and a restart all read the same wait.
struct TimedWait {
    DateTime due;
    TimeSpan period;

    /// The wait that began at `start`.
    static constexpr TimedWait From(DateTime start, TimeSpan period) { return {start + period, period}; }

    constexpr DateTime start() const { return due - period; }
    /// Never later than one period after `now`.
    DateTime EndBy(DateTime now) const;
    /// From 0 to the period.
    TimeSpan LeftBy(DateTime now) const;
    /// Only at its moment: a clock behind its start holds the wait at one period, not nearer.
    constexpr bool IsOverBy(DateTime now) const { return now >= due; }
};

}  // namespace platform
