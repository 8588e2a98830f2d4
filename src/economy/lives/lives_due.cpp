/*
 * Works out, from times passed in and without a clock of its own, how many lives have come back
 * and how long unlimited lives last.
 */
#include "economy/lives/lives_due.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/format.h"

namespace calverin {

int CountLivesDue(int lives, int livesMax, TimeSpan sinceDue, TimeSpan period, std::string_view caller) {
    if (period.ticks() <= 0) {
        throw InvalidOperationException(Concat(caller, ": Restore time is set to 0."));
    }
    if (sinceDue.ticks() < 0 || lives >= livesMax) {
        return 0;
    }
    // With 2 of 5 lives, 65 minutes past due and a period of 30, this is 1 + 2 = 3. The bound is
    // applied in 64 bits, before the cast, so a very long absence cannot overflow the int.
    return static_cast<int>(std::min<std::int64_t>(1 + sinceDue.ticks() / period.ticks(), livesMax - lives));
}

}  // namespace calverin

namespace calverin {

TimedWait UnlimitedLivesWait(DateTime until, std::int64_t periodSeconds, DateTime now) {
    if (!until.isSet()) {
        return {};
    }
    const TimeSpan period = periodSeconds > 0 ? TimeSpan::FromSeconds(static_cast<double>(periodSeconds))
                                              : std::max(until - now, TimeSpan());
    return {until, period};
}

std::int64_t UnlimitedLivesPeriodSeconds(DateTime until, DateTime now) {
    const std::int64_t ticks = std::max<std::int64_t>((until - now).ticks(), 0);
    // Adding a tick less than a second rounds up: 90.2 seconds give 91, and exactly 90 stay 90.
    return (ticks + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond;
}

}  // namespace calverin
