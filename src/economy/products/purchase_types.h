// The kinds of goods on sale, and of the currencies that pay for them.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(PurchaseItemType, None, CoinPack, UnlimitedLives, RestoreLives, Booster, KitOfMovesExtended, SpeedUpAction);
NAMED_ENUM(CurrencyType, None, Coins, Real);

/// Products of such a type exist for one target object each, and are never listed by type.
constexpr bool IsRequireTarget(PurchaseItemType type) {
    return type == PurchaseItemType::SpeedUpAction;
}

}  // namespace calverin
