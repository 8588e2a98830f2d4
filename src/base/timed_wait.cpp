/*
 * Measures waits against a clock, counting a negative period as zero.
 */
#include "base/timed_wait.h"

#include <algorithm>

namespace platform {

bool TimedWait::IsBeyondPeriodBy(DateTime now) const {
    return due - now > std::max(period, TimeSpan());
}

TimedWait TimedWait::ReadBy(DateTime now) const {
    const TimeSpan length = std::max(period, TimeSpan());
    return IsBeyondPeriodBy(now) ? TimedWait{now + length, period} : *this;
}

TimeSpan TimedWait::LeftBy(DateTime now) const {
    // An overdue wait gives 0. With 50 seconds left of a 30-second period, `EndBy` restarts it,
    // giving 30.
    return std::clamp(EndBy(now) - now, TimeSpan(), std::max(period, TimeSpan()));
}

}  // namespace platform
