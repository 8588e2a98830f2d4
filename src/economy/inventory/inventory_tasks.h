// The tasks of the inventory: delivering bought boosters, unlocking a kind, and loading the kits of moves.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class IBoosterProduct;

class InventoryTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateBoosterProductCheckout(Ref<IBoosterProduct> product) const;
    Ref<ITask> CreateLoadKitMovesProductWithIconsTask() const;
    Ref<ITask> CreateUnlockBooster(Ref<IBoosterProduct> product) const;
};

}  // namespace calverin
