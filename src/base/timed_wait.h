// How long a wait for a stored moment has left by the clock that reads it.
#pragma once

#include "base/date_time.h"

namespace platform {

/// A wait for the moment `due`, which lasts `period` from its start. Read by the game's clock, which never runs back,
/// the moment is never more than a period off, and the wait ends at it. Only a save changed by hand can hold a moment
/// further off; a reading that finds it so begins the wait anew, one period from the clock that reads it, and its owner
/// stores the new moment.
struct TimedWait {
    DateTime due;
    TimeSpan period;

    /// The wait that began at `start`.
    static constexpr TimedWait From(DateTime start, TimeSpan period) { return {start + period, period}; }

    constexpr DateTime start() const { return due - period; }
    /// The start of a wait stored by its start, as a reading by `now` leaves it: whatever the period, the moment lies
    /// beyond it exactly when the start is ahead of the clock, and the wait is then begun anew at `now`.
    static constexpr DateTime StartNoLaterThan(DateTime start, DateTime now) { return start > now ? now : start; }
    /// Whether the moment is further off from `now` than the period, so that a reading by `now` stores it anew.
    bool IsBeyondPeriodBy(DateTime now) const;
    /// The wait as a reading by `now` leaves it: begun anew at `now` where the moment lies beyond the period, and
    /// otherwise as it stands.
    TimedWait ReadBy(DateTime now) const;
    /// The moment of the wait as read by `now`: never later than one period after it.
    DateTime EndBy(DateTime now) const { return ReadBy(now).due; }
    /// From 0 to the period.
    TimeSpan LeftBy(DateTime now) const;
    /// At its moment; a moment that lies beyond the period is not over, and a reading stores it anew.
    constexpr bool IsOverBy(DateTime now) const { return now >= due; }
};

}  // namespace platform
