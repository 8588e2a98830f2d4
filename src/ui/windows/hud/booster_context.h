// Whoever shows a list of booster buttons, and decides what a tap on one means.
#pragma once

#include <vector>

#include "economy/inventory/inventory_item.h"

namespace calverin {

class IBoosterContext : public virtual Object {
public:
    virtual void ApplyTrigger(const Ref<IInventoryBooster>& booster) = 0;
    /// Null where boosters are never drawn as selected.
    virtual const std::vector<BoosterType>* GetSelectedBoosters() const = 0;
};

}  // namespace calverin
