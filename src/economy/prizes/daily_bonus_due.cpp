#include "economy/prizes/daily_bonus_due.h"

#include <algorithm>

#include "base/timed_wait.h"

namespace calverin {
namespace {

constexpr TimeSpan kDay = TimeSpan::FromDays(1);

}  // namespace

DateTime DailyBonusDue(DateTime received, DateTime dueBy) {
    const DateTime next = received.date() + kDay;
    return dueBy.isSet() ? std::min(next, dueBy) : next;
}

bool DailyBonusGoesOn(DateTime received, DateTime now) {
    return received.date() + kDay == now.date();
}

int DailyBonusDayAt(int takenDay, DateTime received, DateTime now, int seriesLength) {
    const bool goesOn = !received.isSet() || DailyBonusGoesOn(received, now);
    return goesOn && takenDay >= 0 && takenDay < seriesLength ? takenDay + 1 : 1;
}

DateTime DailyBonusDueByAt(DateTime received, DateTime dueBy, DateTime now) {
    const TimedWait wait{DailyBonusDue(received, dueBy), kDay};
    if (!received.isSet() || !wait.IsBeyondPeriodBy(now)) {
        return dueBy;
    }
    return now.date() + kDay;
}

}  // namespace calverin
