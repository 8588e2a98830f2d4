/*
 * Finds the local offset through the C library.
 */
#include "base/time_zone.h"

#include <ctime>

namespace platform {

TimeSpan LocalOffsetAt(DateTime moment) {
    const std::time_t seconds = moment.unixMilliseconds() / 1000;
    std::tm local{};
    // Needed because `localtime_r` may not read TZ itself.
    tzset();
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace platform
