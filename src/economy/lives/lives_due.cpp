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
    return static_cast<int>(std::min<std::int64_t>(1 + sinceDue.ticks() / period.ticks(), livesMax - lives));
}

}  // namespace calverin
