/*
 * Compares calendar dates without the time of day, so a bonus taken late in the evening is
 * followed by the next one from midnight.
 */
#include "economy/prizes/daily_bonus_due.h"

namespace calverin {
namespace {

constexpr TimeSpan kDay = TimeSpan::FromDays(1);

}  // namespace

DateTime DailyBonusDue(DateTime received) {
    return received.date() + kDay;
}

bool DailyBonusGoesOn(DateTime received, DateTime now) {
    return received.date() + kDay == now.date();
}

int DailyBonusDayAt(int takenDay, DateTime received, DateTime now, int seriesLength) {
    const bool goesOn = !received.isSet() || DailyBonusGoesOn(received, now);
    // In a series of 7, day 3 is followed by 4, and day 7 by 1.
    return goesOn && takenDay >= 0 && takenDay < seriesLength ? takenDay + 1 : 1;
}

}  // namespace calverin
