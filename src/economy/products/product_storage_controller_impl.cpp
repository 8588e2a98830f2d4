/*
 * Keeps the game's products and hands out the tasks that load them. Types without a target get one
 * list each, created on first request and filled later by a load task. For types that need a
 * target only the records are loaded, and a product is made from them when a target first asks for
 * it. A load task writes into the same object that the storage reads, so its outcome is visible
 * here without further steps. Setup has to come first, as loading and looking up products check
 * for it.
 */
#include "economy/products/product_storage_controller_impl.h"

#include <algorithm>

#include "economy/products/product_factory.h"
#include "economy/products/product_tasks.h"

namespace calverin {
namespace {

/// Loads from a `std::vector<Ref<IProduct>>`.
template <class TProduct>
class StoredProductList final : public RemoteModelList<Ref<TProduct>>, public IAnyProductList {
public:
    std::vector<Ref<IProduct>> products() const override { return {this->begin(), this->end()}; }

private:
    // The same vector type that OnLoadSucceed unpacks and that LoadProductsTask delivers; the
    // three must change together.
    bool IsResultValid(const Result& result) const override { return result.data().Is<std::vector<Ref<IProduct>>>(); }

    void OnLoadSucceed(const Result& result) override {
        // All products are converted before SetFrom, so the list changes in a single step.
        std::vector<Ref<TProduct>> items;
        for (const Ref<IProduct>& product : result.data().As<std::vector<Ref<IProduct>>>()) {
            items.push_back(As<TProduct>(product));
        }
        this->SetFrom(std::move(items));
    }
};

// The interface chosen here is the one callers must name in GetProducts. Lists of different
// interfaces are unrelated types, so asking for CoinPack as IBoosterProduct ends in
// ThrowTypeMismatch.
Ref<IAnyProductList> CreateProductList(PurchaseItemType type) {
    switch (type) {
        case PurchaseItemType::CoinPack:
            return Make<StoredProductList<ICoinPackProduct>>();
        case PurchaseItemType::UnlimitedLives:
            return Make<StoredProductList<IUnlimitedLivesProduct>>();
        case PurchaseItemType::RestoreLives:
            return Make<StoredProductList<IRestoreLivesProduct>>();
        case PurchaseItemType::Booster:
            return Make<StoredProductList<IBoosterProduct>>();
        case PurchaseItemType::KitOfMovesExtended:
            return Make<StoredProductList<IKitOfMovesExtendedProduct>>();
        case PurchaseItemType::SpeedUpAction:
            throw ArgumentException(Concat("Can't load products with target with this method (type: ", type, ")"),
                                    "type");
        // None ends up here too, as it has no products.
        default:
            ThrowInvalidEnum("type", type);
    }
}

}  // namespace

void IProductStorageController::ThrowTypeMismatch(PurchaseItemType type, std::string_view expected) {
    throw ArgumentException(Concat("Product type mismatch for type: ", type, ". Expected: ", expected), "type");
}

// While the boosters are not loaded the list is empty and the result is null. If several boosters
// unlock at the same level, the first in list order is returned and the clash is only logged.
Ref<IBoosterProduct> IProductStorageController::GetAvailableBoosterUnlockProduct() {
    Ref<IBoosterProduct> first;
    std::vector<BoosterType> unlockable;
    for (const Ref<IBoosterProduct>& booster : *GetProducts<IBoosterProduct>(PurchaseItemType::Booster)) {
        if (booster->IsUnlockAvailable()) {
            first = first ? first : booster;
            unlockable.push_back(booster->type());
        }
    }
    if (unlockable.size() > 1) {
        LogUtil::Error(
            "Every level can unlock only one booster, but current level has next boosters available for "
            "unlock: " +
                Join(unlockable, ", "),
            "ProductStorageControllerExtension");
    }
    return first;
}

void ProductStorageController::Setup(ProductStorageTaskFactory& taskFactory, ProductFactory& productFactory) {
    _taskFactory = &taskFactory;
    _productFactory = &productFactory;
    SetupComplete();
}

void ProductStorageController::InitializeInAppPurchase() {
    CheckIsSetupCompleted();
    ExecuteTask(_taskFactory->CreateInitializeInAppPurchase());
}

Ref<IAnyProductList> ProductStorageController::GetProductList(PurchaseItemType type) {
    CheckIsSetupCompleted();
    if (!_lists.contains(type)) {
        // CreateProductList runs before the insertion, so a type it refuses leaves no entry
        // behind.
        _lists.emplace(type, CreateProductList(type));
    }
    return _lists.at(type);
}

ProductStorageController::TargetProducts& ProductStorageController::TargetProductsOf(PurchaseItemType type) {
    // None would also fail the IsRequireTarget test; checking it first reports an invalid value
    // rather than a missing target.
    if (type == PurchaseItemType::None) {
        ThrowInvalidEnum("type", type);
    }
    if (!IsRequireTarget(type)) {
        throw ArgumentException(Concat("Can't load products without target with this method (type: ", type, ")"),
                                "type");
    }
    CheckIsSetupCompleted();
    // Creates the entry with an empty records model on first use. The reference stays valid while
    // other types are added, as a map does not move its elements.
    return _productsWithTarget[type];
}

Ref<IProductWithTarget> ProductStorageController::GetProduct(PurchaseItemType type, const Ref<IProductTarget>& target) {
    auto& [records, products] = TargetProductsOf(type);
    for (const Ref<IProductWithTarget>& product : products) {
        if (product->GetTarget() == target) {
            return product;
        }
    }
    // Not loaded yet, or loaded without a single record.
    if (records->data().empty()) {
        return nullptr;
    }
    // The first record serves every target: three targets and one record give three products.
    return products.emplace_back(_productFactory->CreateProductWithTargetByData(records->data().front(), target));
}

void ProductStorageController::DisposeProduct(const Ref<IProduct>& productWithTarget) {
    // The argument may be the target's own reference, which the disposal clears.
    const Ref<IProduct> product = productWithTarget;
    // The product is erased before its disposal, so GetProduct can't hand it out afterwards. One
    // that is not kept for a target is left alone.
    for (auto& [type, kept] : _productsWithTarget) {
        if (std::erase(kept.products, product) > 0) {
            product->Dispose();
            return;
        }
    }
}

Ref<ITask> ProductStorageController::CreateLoadProducts(PurchaseItemType type) {
    const Ref<IAnyProductList> list = GetProductList(type);
    return _taskFactory->CreateLoadProducts(type, list);
}

Ref<ITask> ProductStorageController::CreateLoadProductsWithTargets(PurchaseItemType type,
                                                                   std::vector<Ref<IProductTarget>> targets) {
    // The task fills this records model, and GetProduct reads it once the load is done.
    const Ref<IRemoteModel> records = TargetProductsOf(type).records;
    return _taskFactory->CreateLoadProductsWithTargets(type, RequireNotEmpty(std::move(targets), "targets"), records);
}

Ref<ITask> ProductStorageController::CreateLoadProduct(std::string uid) {
    CheckIsSetupCompleted();
    return _taskFactory->CreateLoadProduct(RequireNotEmpty(std::move(uid), "uid"));
}

void ProductStorageController::DoManagedDispose() {
    // The map is emptied first, so a DisposeProduct call made during a disposal finds nothing and
    // can't disturb this loop.
    for (const auto& [type, kept] : std::exchange(_productsWithTarget, {})) {
        for (const Ref<IProductWithTarget>& product : kept.products) {
            product->Dispose();
        }
    }
    _lists.clear();
}

}  // namespace calverin
