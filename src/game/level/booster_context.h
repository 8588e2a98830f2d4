// Whoever shows a list of booster buttons, and decides what a tap on one means.
#pragma once

#include <vector>

#include "economy/inventory/inventory_item.h"
#include "ui/framework/controls/trigger.h"

namespace calverin {

/// Hears which booster's button was tapped.
class IBoosterContext : public virtual ITriggerContext<IInventoryBooster> {
public:
    /// Null where boosters are never drawn as selected.
    virtual const std::vector<BoosterType>* GetSelectedBoosters() const = 0;
};

}  // namespace calverin
