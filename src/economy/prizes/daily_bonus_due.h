// When the next daily bonus is due, by one rule for the client and the game service alike.
#pragma once

#include "base/date_time.h"
#include "base/exceptions.h"

namespace calverin {

/// The day after the one on which the last bonus was `received`; while the clock is behind that moment, `dueBy` when
/// that is set and earlier. Once the clock is past it again, the bonus keeps to one a day by it.
DateTime DailyBonusDue(DateTime received, DateTime dueBy, DateTime now);

/// Whether the next bonus after one `received` then goes on its series: it is the next day.
bool DailyBonusGoesOn(DateTime received, DateTime now);

/// What a start stores as `dueBy`: a bonus taken more than a day ahead of the clock (which ran fast then, or has been
/// set back since) is due by the next day of the present clock rather than the day after it was taken; otherwise the
/// `dueBy` already stored.
DateTime DailyBonusDueByAt(DateTime received, DateTime dueBy, DateTime now);

}  // namespace calverin
