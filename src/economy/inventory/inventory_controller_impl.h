// The inventory controller, which is also the checkout of booster packs.
#pragma once

#include <optional>

#include "economy/inventory/inventory_controller.h"
#include "economy/purchase/purchase_controller.h"

namespace calverin {

// Declares the controller that owns the link between the player's booster model and the features
// that change it. Collaborators arrive once through Setup and the model separately through
// setInventory, so either may be absent for a while. Purchases reach it as a checkout, and their
// tasks come back to it through AddBoosters.
class IAnalyticsController;
class InventoryTaskFactory;

class InventoryController final : public Controller,
                                  public IInventoryController,
                                  public IPurchaseCheckout<IBoosterProduct> {
public:
    struct Collaborators {
        IPurchaseController& purchases;
        IAnalyticsController& analytics;
        InventoryTaskFactory& tasks;
    };
    void Setup(const Collaborators& collaborators);

    const Ref<IPlayerInventory>& inventory() const override { return _inventory; }
    /// A new model gets an empty stack of each kind.
    void setInventory(Ref<IPlayerInventory> inventory) override;

    void SpendBooster(BoosterType boosterType, ItemSpendContext context) override;
    void AddBoosters(BoosterType boosterType, int count, ItemAcquireContext context) override;

    Ref<ITask> CreateLoadKitMovesProductWithIconsTask() override;
    Ref<ITask> CreateUnlockBooster(Ref<IBoosterProduct> unlockedBooster) override;
    Ref<ITask> CreatePurchaseCheckout(Ref<IBoosterProduct> product, const std::string& transactionUid) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Player; }
    // Dropping the model turns later SpendBooster calls into no-ops.
    void DoManagedDispose() override { _inventory = nullptr; }

    // Throughout the class the collaborators are read through this method, which checks the set-up
    // before it opens the optional.
    const Collaborators& with() const;

    // Collaborators has reference members and so can't be default-constructed or assigned; the
    // optional stays empty until Setup constructs it in place.
    std::optional<Collaborators> _with;
    Ref<IPlayerInventory> _inventory;
};

}  // namespace calverin
