// The error that tells the player, in plain words and with the place, what stopped a load on this device.
#pragma once

#include "core/error.h"
#include "platform/storage/local_fault.h"

namespace calverin {

/// An error of `DeviceErrorCode`; none when there is no fault.
Ref<Error> DeviceError(const platform::LocalFault& fault);
/// The error of the fault that a failure, or one of its causes, carries; none when none does.
Ref<Error> DeviceErrorOf(const std::exception_ptr& failure);

}  // namespace calverin
