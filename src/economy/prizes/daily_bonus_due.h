// When the next daily bonus is due, and which day of its series it gives, by one rule for the client and the game
// service alike.
#pragma once

#include "base/date_time.h"
#include "base/exceptions.h"

namespace calverin {

/// The day after the one on which the last bonus was `received`, or `dueBy` when that is set and earlier: the moment
/// stored anew by a reading that found the clock more than a day behind the bonus's, which holds until the next one is
/// taken, wherever the clock goes after it.
DateTime DailyBonusDue(DateTime received, DateTime dueBy);

/// Whether the next bonus after one `received` then goes on its series: it is the next day.
bool DailyBonusGoesOn(DateTime received, DateTime now);

/// The day of the series, from 1, that a bonus taken `now` gives after the one of `takenDay` `received` (unset when
/// none was ever taken): the next one while the series goes on, else the first, as after its last day or a day missed.
int DailyBonusDayAt(int takenDay, DateTime received, DateTime now, int seriesLength);

/// What a reading stores as `dueBy`: a bonus taken more than a day ahead of the clock (which ran fast then, or has been
/// set back since) is due by the next day of the present clock rather than the day after it was taken; otherwise the
/// `dueBy` already stored.
DateTime DailyBonusDueByAt(DateTime received, DateTime dueBy, DateTime now);

}  // namespace calverin
