#include "base/timed_wait.h"

#include <algorithm>

namespace platform {

DateTime TimedWait::EndBy(DateTime now) const {
    return std::min(due, now + std::max(period, TimeSpan()));
}

TimeSpan TimedWait::LeftBy(DateTime now) const {
    return std::clamp(EndBy(now) - now, TimeSpan(), std::max(period, TimeSpan()));
}

}  // namespace platform
