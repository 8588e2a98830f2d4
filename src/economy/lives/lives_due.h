// The one rule by which lives come back over time, for the player's lives model and for the game service's rules alike.
#pragma once

#include <string_view>

#include <cstdint>

#include "base/date_time.h"
#include "base/timed_wait.h"

namespace calverin {

/// The lives that have come back `sinceDue` after the first of them came due, one for each `period` from then on,
/// never past `livesMax`: 0 before the due time, 1 at it. A period that is not positive would give every life at once,
/// or none, and is refused with `InvalidOperationException` ("<caller>: Restore time is set to 0.").
int CountLivesDue(int lives, int livesMax, TimeSpan sinceDue, TimeSpan period,
                  std::string_view caller = __builtin_FUNCTION());

}  // namespace calverin

namespace calverin {

/// Unlimited lives until `until`, given `periodSeconds` before that moment by the clock of the time: the one reading of
/// them for the lives model, the game service and the save. A save from before the period was kept has 0, and its
/// wait lasts to its moment. They are on while the wait is not over by `now`, so that a clock set back past their end
/// gives them back for what is left of that wait and no more.
TimedWait UnlimitedLivesWait(DateTime until, std::int64_t periodSeconds, DateTime now);
/// The whole seconds, rounded up, from `now` to `until`, which are stored with them.
std::int64_t UnlimitedLivesPeriodSeconds(DateTime until, DateTime now);

}  // namespace calverin
