/*
 * Keeps the player's booster stacks in step with spending, purchases and unlocks. Changes of stock
 * are made directly on the model and reported to analytics first, while longer work such as
 * loading kits or unlocking is handed to the task factory. Without a model, spending and adding do
 * nothing.
 */
#include "economy/inventory/inventory_controller_impl.h"

#include "economy/inventory/inventory_tasks.h"
#include "economy/inventory/player_inventory_impl.h"
#include "economy/player/item_count.h"
#include "outward/analytics/analytics_controller.h"

namespace calverin {

void InventoryController::Setup(const Collaborators& collaborators) {
    _with.emplace(collaborators);
    // Registering makes the purchase controller come to CreatePurchaseCheckout for products of
    // type Booster.
    _with->purchases.RegisterCheckout<IBoosterProduct>(PurchaseItemType::Booster, *this);
    SetupComplete();
}

const InventoryController::Collaborators& InventoryController::with() const {
    CheckIsSetupCompleted();
    return *_with;
}

void InventoryController::setInventory(Ref<IPlayerInventory> inventory) {
    // The exchange stores the new model and returns the old one. Giving the same model again stops
    // here, so its stacks aren't replaced by empty ones, and giving null just drops the model.
    if (std::exchange(_inventory, inventory) == inventory || !inventory) {
        return;
    }
    std::vector<Ref<IInventoryBooster>> boosters;
    for (const BoosterType type : EnumValues<BoosterType>()) {
        if (type != BoosterType::None) {
            boosters.push_back(Make<InventoryBooster>(type));
        }
    }
    _inventory->Setup(std::move(boosters));
}

void InventoryController::SpendBooster(BoosterType boosterType, ItemSpendContext context) {
    if (!_inventory) {
        return;
    }
    const Ref<IInventoryBooster> booster = _inventory->GetBooster(boosterType);
    // With one booster left the stack goes to 0; with none left, neither analytics nor the model
    // is touched.
    if (booster->count() < 1) {
        LogError("Boosters are not enough to write-off.");
        return;
    }
    with().analytics.SpentBooster(boosterType, 1, context);
    booster->SetCount(booster->count() - 1);
}

void InventoryController::AddBoosters(BoosterType boosterType, int count, ItemAcquireContext context) {
    RequirePositiveCount(count);
    if (!_inventory) {
        return;
    }
    with().analytics.AcquireBooster(boosterType, count, context);
    const Ref<IInventoryBooster> booster = _inventory->GetBooster(boosterType);
    // Only a purchase selects a passive booster; one that comes from an unlock bonus is added
    // without being selected. The selection is made before the count goes up.
    if (context == ItemAcquireContext::Purchased && IsPassive(boosterType)) {
        _inventory->SetBoosterSelection(boosterType, true);
    }
    booster->SetCount(booster->count() + count);
}

Ref<ITask> InventoryController::CreateLoadKitMovesProductWithIconsTask() {
    return with().tasks.CreateLoadKitMovesProductWithIconsTask();
}

Ref<ITask> InventoryController::CreateUnlockBooster(Ref<IBoosterProduct> unlockedBooster) {
    return with().tasks.CreateUnlockBooster(std::move(unlockedBooster));
}

Ref<ITask> InventoryController::CreatePurchaseCheckout(Ref<IBoosterProduct> product, const std::string&) {
    return with().tasks.CreateBoosterProductCheckout(std::move(product));
}

}  // namespace calverin
