// A stack of something that the player owns.
#pragma once

#include "core/models/model.h"
#include "economy/inventory/inventory_item_data.h"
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

class IInventoryBooster : public virtual IInventoryItem {
public:
    virtual BoosterType item() const = 0;
    /// The product that sells the booster; may be empty, and changes silently.
    virtual Ref<IBoosterProduct> product() const = 0;
    virtual void setProduct(Ref<IBoosterProduct> product) = 0;
};

}  // namespace calverin
