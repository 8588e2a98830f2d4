// The kinds of prizes.
#pragma once

#include <cstdint>

#include "base/enum.h"

namespace calverin {

NAMED_ENUM_OF(PrizeType, std::uint8_t, None, Coins, Lives, Booster, Stars, UnlimitedLives);

}  // namespace calverin
