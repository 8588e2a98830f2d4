// The one way to the products: a list for each type, loaded on demand and kept, and the products made for targets.
//
//   ExecuteChildTask(products.CreateLoadProducts(PurchaseItemType::CoinPack), ...);
//   const auto packs = products.GetProducts<ICoinPackProduct>(PurchaseItemType::CoinPack);
#pragma once

#include <string>
#include <vector>

#include "app/model/remote_model.h"
#include "core/feature/controller.h"
#include "economy/products/product_kinds.h"

namespace calverin {

struct ProductErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Product";
    enum {
        UNKNOWN,
        NOT_FOUND,
        LOAD_FAILED,
        INVALID_RESULT_TYPE,
        CANT_CREATE_PRODUCT_BY_DATA,
        UNIQUE_REQUIRED,
        LOAD_PRODUCT_PRICES_FAILED = UNIQUE_REQUIRED,
        LOAD_PRODUCTS_WITH_TARGETS_FAILED,
        GANT_GET_STORED_PRODUCT_WITH_TARGET,
        UNABLE_TO_LOAD_PRICES,
        PURCHASE_SERVICE_INITIALIZE_FAILED,
    };
};

template <class TProduct>
using ProductList = IRemoteModelList<Ref<TProduct>>;

/// A `ProductList`, whatever its products.
class IAnyProductList : public virtual IRemoteModel {
public:
    virtual std::vector<Ref<IProduct>> products() const = 0;
};

class IProductStorageController : public virtual IController {
public:
    /// Starts the store, and does not wait for it: the game runs without one.
    virtual void InitializeInAppPurchase() = 0;

    /// Loaded or not. Throws `ArgumentException` for a type that needs a target, or whose products are no `TProduct`.
    template <class TProduct>
    Ref<ProductList<TProduct>> GetProducts(PurchaseItemType type) {
        Ref<ProductList<TProduct>> list = TryAs<ProductList<TProduct>>(GetProductList(type));
        if (!list) {
            ThrowTypeMismatch(type, ShortName<TProduct>());
        }
        return list;
    }
    virtual Ref<IAnyProductList> GetProductList(PurchaseItemType type) = 0;

    /// The first of the list; none while that is not loaded.
    template <class TProduct>
    Ref<TProduct> GetProduct(PurchaseItemType type) {
        const Ref<ProductList<TProduct>> list = GetProducts<TProduct>(type);
        return list->count() > 0 ? list->at(0) : nullptr;
    }

    /// The target's product, which is made and handed to the target on first use; none until the type is loaded.
    virtual Ref<IProductWithTarget> GetProduct(PurchaseItemType type, const Ref<IProductTarget>& target) = 0;
    virtual void DisposeProduct(const Ref<IProduct>& productWithTarget) = 0;

    /// The task's data is the list. A list that has failed to load is loaded again, a loaded one never.
    virtual Ref<ITask> CreateLoadProducts(PurchaseItemType type) = 0;
    /// The task's data is a `std::vector<Ref<IProductWithTarget>>` in the targets' order.
    virtual Ref<ITask> CreateLoadProductsWithTargets(PurchaseItemType type,
                                                     std::vector<Ref<IProductTarget>> targets) = 0;
    /// The task's data is the product.
    virtual Ref<ITask> CreateLoadProduct(std::string uid) = 0;

    /// The booster that the player's next level unlocks, if any.
    Ref<IBoosterProduct> GetAvailableBoosterUnlockProduct();

private:
    [[noreturn]] static void ThrowTypeMismatch(PurchaseItemType type, std::string_view expected);
};

}  // namespace calverin
