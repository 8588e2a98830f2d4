// Mirrors into the model the boosters that the game service has changed in the save, and delivers bought boosters.
#pragma once

#include "core/feature/controller.h"
#include "economy/inventory/player_inventory.h"
#include "economy/player/player_item.h"

namespace calverin {

struct InventoryErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Player.Inventory";
    enum { UNKNOWN, INCORRECT_GAME_STATE, BOOSTER_ALREADY_UNLOCKED, UNLOCK_BOOSTER_FAILED };
};

class IInventoryController : public virtual IController {
public:
    /// Given by the player controller's set-up.
    virtual const Ref<IPlayerInventory>& inventory() const = 0;
    virtual void setInventory(Ref<IPlayerInventory> inventory) = 0;

    /// Spends one. Having none is logged and changes nothing.
    virtual void SpendBooster(BoosterType boosterType, ItemSpendContext context) = 0;
    /// A purchased passive booster is also selected.
    virtual void AddBoosters(BoosterType boosterType, int count, ItemAcquireContext context) = 0;

    /// Loads the kits of moves and fills in their `icons`.
    virtual Ref<ITask> CreateLoadKitMovesProductWithIconsTask() = 0;
    /// Has the service store the unlock, and then gives the model the kind and its first boosters.
    virtual Ref<ITask> CreateUnlockBooster(Ref<IBoosterProduct> unlockedBooster) = 0;
};

}  // namespace calverin
