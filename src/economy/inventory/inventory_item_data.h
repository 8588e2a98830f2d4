// The stored stock of one kind of item.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(InventoryItemType, None, Booster);

struct InventoryItemData {
    InventoryItemType type = InventoryItemType::None;
    /// The `BoosterType` of a booster.
    int itemId = 0;
    int count = 0;

    bool operator==(const InventoryItemData&) const = default;
};

}  // namespace calverin
