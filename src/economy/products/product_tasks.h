// Loading products: their records from the game service, and the real-money prices from the store.
#pragma once

#include <string>
#include <vector>

#include "core/feature/factory.h"
#include "economy/products/purchase_types.h"
#include "resources/booster_product_loader.h"

namespace calverin {

class IProductTarget;
class IRemoteModel;

class ProductStorageTaskFactory final : public FactoryByDependencyInjection, public IBoosterProductLoader {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    /// `list` loads from a `std::vector<Ref<IProduct>>`, and `records` from a `std::vector<ProductData>`.
    Ref<ITask> CreateLoadProducts(PurchaseItemType type, Ref<IRemoteModel> list) const;
    Ref<ITask> CreateLoadProductsWithTargets(PurchaseItemType type, std::vector<Ref<IProductTarget>> targets,
                                             Ref<IRemoteModel> records) const;
    Ref<ITask> CreateLoadProduct(std::string uid) const;
    Ref<ITask> CreateLoadBoosterProducts(const std::vector<Ref<IInventoryBooster>>& boosters) override;
    Ref<ITask> CreateInitializeInAppPurchase() const;
};

}  // namespace calverin
