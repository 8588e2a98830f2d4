// When the next daily bonus is due, and which day of its series it gives, by one rule for the client and the game
// service alike.
#pragma once

#include "base/date_time.h"
#include "base/exceptions.h"

namespace calverin {

/// The day after the one on which the last bonus was `received`, by the game's clock, which never runs back: one bonus
/// a calendar day, whatever the device's clock does.
DateTime DailyBonusDue(DateTime received);

/// Whether the next bonus after one `received` then goes on its series: it is the next day.
bool DailyBonusGoesOn(DateTime received, DateTime now);

/// The day of the series, from 1, that a bonus taken `now` gives after the one of `takenDay` `received` (unset when
/// none was ever taken): the next one while the series goes on, else the first, as after its last day or a day missed.
int DailyBonusDayAt(int takenDay, DateTime received, DateTime now, int seriesLength);

}  // namespace calverin
