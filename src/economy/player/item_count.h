// The check on every amount that the player is given or charged.
#pragma once

#include "base/format.h"

namespace calverin {

inline int RequirePositiveCount(int count) {
    if (count < 1) {
        throw ArgumentOutOfRangeException("count",
                                          Concat("Should be greater than zero. Actual value was ", count, "."));
    }
    return count;
}

}  // namespace calverin
