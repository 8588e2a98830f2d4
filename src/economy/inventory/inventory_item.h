// A stack of something that the player owns.
#pragma once

#include "core/models/model.h"
#include "economy/inventory/inventory_item_data.h"
#include "economy/products/product.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

class IBoosterProduct;

class IInventoryItem : public virtual IBindableModel {
public:
    virtual InventoryItemType itemType() const = 0;
    virtual int count() const = 0;
    /// Announces "count" when it changes.
    virtual void SetCount(int count) = 0;
};

/// Its product is the one that sells the booster.
class IInventoryBooster : public virtual IInventoryItem, public virtual IProductModel<IBoosterProduct> {
public:
    virtual BoosterType item() const = 0;
};

}  // namespace calverin
