// The one rule by which lives come back over time, for the player's lives model and for the game service's rules alike.
#pragma once

#include <string_view>

#include "base/date_time.h"

namespace calverin {

/// The lives that have come back `sinceDue` after the first of them came due, one for each `period` from then on,
/// never past `livesMax`: 0 before the due time, 1 at it. A period that is not positive would give every life at once,
/// or none, and is refused with `InvalidOperationException` ("<caller>: Restore time is set to 0.").
int CountLivesDue(int lives, int livesMax, TimeSpan sinceDue, TimeSpan period,
                  std::string_view caller = __builtin_FUNCTION());

}  // namespace calverin
