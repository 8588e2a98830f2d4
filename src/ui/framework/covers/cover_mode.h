// What a window asks of the dark cover behind it.
#pragma once

#include "base/enum.h"

namespace calverin {

/// `Partial` leaves the top of the HUD uncovered.
NAMED_ENUM(CoverMode, None, Hide, Show, Cover, Partial);

}  // namespace calverin
