// The classes that a device falls into by its size and by its speed.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(HandheldDeviceType, None, Phone, Tablet);
NAMED_ENUM(DeviceByPerformanceType, None, HighEnd, MidEnd, LowEnd, LowCritical);

}  // namespace calverin
