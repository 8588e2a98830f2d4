// Turns the catalogue's records into product models, and reads a product's type out of its uid.
#pragma once

#include <string_view>

#include "core/feature/factory.h"
#include "economy/products/product_kinds.h"

namespace calverin {

class IPlayerController;

namespace ProductUtil {

/// `None` for unknown words, and for the speed-up. Throws `ArgumentException` for a malformed uid.
PurchaseItemType GetType(std::string_view uid);

}  // namespace ProductUtil

/// Both throw `ArgumentException` for a record that does not fit.
class ProductFactory final : public FactoryByDependencyInjection {
public:
    using Inject = Deps<IDependencyInjection, IPlayerController>;
    ProductFactory(IDependencyInjection& dependencyInjection, IPlayerController& players)
        : FactoryByDependencyInjection(dependencyInjection), _players(players) {}

    Ref<IProduct> CreateProductByData(const ProductData& data) const;
    /// Also hands the product to its target.
    Ref<IProductWithTarget> CreateProductWithTargetByData(const ProductData& data,
                                                          const Ref<IProductTarget>& target) const;

private:
    IPlayerController& _players;
};

}  // namespace calverin
