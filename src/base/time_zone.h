// The machine's time zone. A test sets another through the variable TZ.
#pragma once

#include "base/date_time.h"

namespace platform {

/// What to add to that moment, in UTC, to get local time.
TimeSpan LocalOffsetAt(DateTime moment);

}  // namespace platform
