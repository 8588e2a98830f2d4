// The inventory model and its items.
#pragma once

#include "economy/inventory/player_inventory.h"
#include "economy/player/player.h"

namespace calverin {

// Holds the data of the inventory: an item pairs a fixed kind with a changing count and a product,
// and the inventory owns the items and the selection. Items are made outside and handed to Setup,
// which makes the inventory their parent. Counts go through SetProperty under the name "count",
// while the product and the selection are plain assignments that announce nothing.
class InventoryBooster final : public ChildModel<IPlayerInventory>, public IInventoryBooster {
public:
    explicit InventoryBooster(BoosterType item, int count = 0) : _item(item), _count(count) {}

    InventoryItemType itemType() const override { return InventoryItemType::Booster; }
    int count() const override { return _count; }
    void SetCount(int count) override { SetProperty(_count, count, "count"); }
    BoosterType item() const override { return _item; }
    Ref<IBoosterProduct> product() const override { return _product; }
    void setProduct(Ref<IBoosterProduct> product) override { _product = std::move(product); }

    std::string ToString() const override;

private:
    BoosterType _item;
    int _count;
    // Empty until setProduct is called, so product() may return null.
    Ref<IBoosterProduct> _product;
};

class PlayerInventory final : public ChildModel<IPlayer>, public IPlayerInventory {
public:
    void Setup(std::vector<Ref<IInventoryBooster>> boostersList) override;

    const Ref<InventoryBoosterList>& activeBoosters() const override { return _activeBoosters; }
    const Ref<InventoryBoosterList>& passiveBoosters() const override { return _passiveBoosters; }
    Ref<IInventoryBooster> GetBooster(BoosterType type) const override;

    void Update(const std::vector<InventoryItemData>& data) override;

    const std::vector<BoosterType>& selectedBoosters() const override { return _selectedBoosters; }
    bool IsBoosterSelected(BoosterType boosterType) const override;
    void SetBoosterSelection(BoosterType boosterType, bool isSelected) override;
    void ClearSelectedBoosters() override { _selectedBoosters.clear(); }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    // The full set, which GetBooster and Update walk. The two lists below hold the same items
    // split by IsActive, so all three must be changed together, as Setup does.
    std::vector<Ref<IInventoryBooster>> _boosters;
    // Made with the object, so that the accessors give an empty list, not null, before Setup.
    Ref<InventoryBoosterList> _activeBoosters = Make<ModelList<Ref<IInventoryBooster>>>();
    Ref<InventoryBoosterList> _passiveBoosters = Make<ModelList<Ref<IInventoryBooster>>>();
    // Passive kinds without duplicates, in the order of choosing. Setup and Update leave it as it
    // is.
    std::vector<BoosterType> _selectedBoosters;
};

}  // namespace calverin
