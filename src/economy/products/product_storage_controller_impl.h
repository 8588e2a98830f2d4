// The product storage: the lists by type, and the products that exist for one target each.
#pragma once

#include <map>

#include "economy/products/product_storage_controller.h"

namespace calverin {

class ProductFactory;
class ProductStorageTaskFactory;

class ProductStorageController final : public Controller, public IProductStorageController {
public:
    // Both objects are kept by address, so they must live as long as the storage uses them.
    void Setup(ProductStorageTaskFactory& taskFactory, ProductFactory& productFactory);

    void InitializeInAppPurchase() override;

    Ref<IAnyProductList> GetProductList(PurchaseItemType type) override;
    using IProductStorageController::GetProduct;
    Ref<IProductWithTarget> GetProduct(PurchaseItemType type, const Ref<IProductTarget>& target) override;
    void DisposeProduct(const Ref<IProduct>& productWithTarget) override;

    Ref<ITask> CreateLoadProducts(PurchaseItemType type) override;
    Ref<ITask> CreateLoadProductsWithTargets(PurchaseItemType type, std::vector<Ref<IProductTarget>> targets) override;
    Ref<ITask> CreateLoadProduct(std::string uid) override;

private:
    /// What is kept for a type that needs a target.
    struct TargetProducts {
        // Created along with the entry, so it can be read before any load; its data is what a load
        // task fills in.
        Ref<RemoteModelOf<std::vector<ProductData>>> records = Make<RemoteModelOf<std::vector<ProductData>>>();
        // One for each target that has asked, in the order in which they first did.
        std::vector<Ref<IProductWithTarget>> products;
    };

    LogSection defaultLogSection() const override { return LogSection::Product; }
    void DoManagedDispose() override;

    // Throws for None and for types that are listed without a target; otherwise adds a missing
    // entry.
    TargetProducts& TargetProductsOf(PurchaseItemType type);

    // Null until Setup.
    ProductStorageTaskFactory* _taskFactory = nullptr;
    ProductFactory* _productFactory = nullptr;
    // Never holds a type that needs a target, because CreateProductList throws for it.
    std::map<PurchaseItemType, Ref<IAnyProductList>> _lists;
    std::map<PurchaseItemType, TargetProducts> _productsWithTarget;
};

}  // namespace calverin
