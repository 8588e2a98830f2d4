// The boosters that the player owns, and those of the passive ones that are chosen for the next level.
#pragma once

#include <vector>

#include "core/models/model_list.h"
#include "economy/inventory/inventory_item.h"

namespace calverin {

using InventoryBoosterList = IModelList<Ref<IInventoryBooster>>;

class IPlayerInventory : public virtual IBindableModel {
public:
    /// One item for each kind of booster.
    virtual void Setup(std::vector<Ref<IInventoryBooster>> boostersList) = 0;

    virtual const Ref<InventoryBoosterList>& activeBoosters() const = 0;
    virtual const Ref<InventoryBoosterList>& passiveBoosters() const = 0;
    virtual Ref<IInventoryBooster> GetBooster(BoosterType type) const = 0;

    /// Takes the stored counts; a kind without a row has none.
    virtual void Update(const std::vector<InventoryItemData>& data) = 0;

    /// In the order of choosing. The selection is neither announced nor stored.
    virtual const std::vector<BoosterType>& selectedBoosters() const = 0;
    virtual bool IsBoosterSelected(BoosterType boosterType) const = 0;
    /// For a passive kind only.
    virtual void SetBoosterSelection(BoosterType boosterType, bool isSelected) = 0;
    virtual void ClearSelectedBoosters() = 0;
};

}  // namespace calverin
