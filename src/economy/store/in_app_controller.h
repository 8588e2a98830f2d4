// The store's requests as tasks. It grants nothing: each purchase is handed to one callback, a frame after the store
// has reported it, whether the player has just asked for it or the last run left it pending.
#pragma once

#include <string>
#include <vector>

#include "core/feature/controller.h"
#include "economy/store/in_app_product_data.h"
#include "platform/scene/routine.h"

namespace calverin {

class ICoroutineRunner;
class InAppApi;

class InAppController final : public Controller {
public:
    using OnInAppPurchased = Delegate<void(const StoreProduct&)>;

    void Setup(ICoroutineRunner& coroutineRunner, IStore& store);

    bool isInitialized() const;

    /// The data of these three is a `std::vector<InAppProductData>`: those of the products that the store knows.
    Ref<ITask> CreateInAppInitialize(std::vector<ProductDefinition> catalog, OnInAppPurchased onInAppPurchased);
    Ref<ITask> CreateInAppFetchProducts(std::vector<ProductDefinition> fetchList);
    Ref<ITask> CreateInAppGetProductDataList(std::vector<ProductDefinition> productDataList);

    /// Succeeds once the purchase has been handed to the callback. It has no time limit.
    Ref<ITask> CreateInAppPurchase(std::string productId);
    Ref<ITask> CreateConfirmPendingPurchase(std::string productId);
    /// Leaves the purchase with the store, and fails the requests that wait behind it.
    void LeavePending(const StoreProduct& product);

private:
    LogSection defaultLogSection() const override { return LogSection::InApp; }
    void DoManagedDispose() override;

    const Ref<InAppApi>& api() const;
    void HandOver(const StoreProduct& product, const Action& onHandedOver);
    Routine HandOverNextFrame(StoreProduct product, Action onHandedOver);
    void OnUnaskedPurchase(const StoreProduct& product) { HandOver(product, nullptr); }
    void OnUnaskedFailure(const StoreProduct& product, PurchaseFailureReason reason, const std::string& description);

    ICoroutineRunner* _coroutineRunner = nullptr;
    Ref<InAppApi> _api;
    OnInAppPurchased _onInAppPurchased;
};

}  // namespace calverin
