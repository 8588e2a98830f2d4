// The buttons of an alert, and the player's answer.
#pragma once

#include <cstdint>

#include "base/enum.h"

namespace calverin {

/// An alert offers several; its answer is exactly one.
NAMED_ENUM_OF(AlertOption, std::uint8_t, None = 0, Close = 1, Yes = 2, No = 4, Ok = 8, Cancel = 16);
FLAG_OPERATORS(AlertOption);

/// Only the main preloader's error display has an icon.
NAMED_ENUM(AlertIconType, None, Connection);

constexpr bool IsAccepted(AlertOption option) {
    return option == AlertOption::Yes || option == AlertOption::Ok;
}

constexpr bool IsDenied(AlertOption option) {
    return !IsAccepted(option);
}

}  // namespace calverin
