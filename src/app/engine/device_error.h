// The error that tells the player, in plain words and with the place, what stopped a load on this device.
#pragma once

#include "core/error.h"
#include "platform/storage/local_fault.h"

namespace calverin {

/// An error of `DeviceErrorCode`, with the exception that told of the fault, if any; none when there is no fault.
Ref<Error> DeviceError(const platform::LocalFault& fault, std::exception_ptr cause = nullptr);
/// What keeps the settings from being kept, in the player's words: the game goes on without them. Empty for no fault.
std::string SettingsNotKeptMessage(const platform::LocalFault& fault);
/// The error of a fault of the store's record of purchases paid for and not yet delivered: a damaged one is the
/// player's, which no reinstall brings back, and is left as it is.
Ref<Error> StoreRecordError(const platform::LocalFault& fault);
/// The error of the fault that a failure, or one of its causes, carries, with the failure; none when none does.
Ref<Error> DeviceErrorOf(const std::exception_ptr& failure);

}  // namespace calverin
