// The purchase end point. It stays outside the queue of the save's requests, which only its checkouts join.
#pragma once

#include <optional>

#include "core/tasks/task_holder.h"
#include "economy/store/purchase_service.h"

namespace calverin {

class IErrorHandler;
class IPurchaseController;
class IShopService;
class InAppController;
struct CheckoutPurchasedProductResponseData;

class PurchaseService final : public Service, public IPurchaseService {
public:
    // Held by reference, so each of these must outlive the service.
    struct Collaborators {
        IPurchaseController& purchases;
        InAppController& inApp;
        IShopService& shop;
        IErrorHandler& errorHandler;
    };
    // Uses emplace because a struct with reference members can't be assigned.
    void Setup(const Collaborators& collaborators) { _with.emplace(collaborators); }

    bool isInAppPurchaseInitialized() const override;
    void InitializeInAppPurchase(const std::vector<std::string>& uids, DidLoadPrices onComplete) override;
    void GetProductPriceDataList(const std::vector<std::string>& uids, DidLoadPrices onComplete) override;
    void FetchProducts(const std::vector<std::string>& uids, DidLoadPrices onComplete) override;
    void PurchaseProduct(std::string productUid, DidComplete onComplete) override;
    void OnApplicationStarted() override;
    bool isApplicationStarted() const override { return _isApplicationStarted; }

private:
    // Throws InvalidOperationException until the store is initialised, which is how the methods
    // that need it refuse an early call.
    InAppController& InitializedStore() const;
    void OnInAppPurchased(const StoreProduct& product);
    void CheckOut(const StoreProduct& product);
    void OnCheckoutPurchasedProductComplete(const StoreProduct& product,
                                            const ResultOf<CheckoutPurchasedProductResponseData>& result);

    // Empty until Setup. Only isInAppPurchaseInitialized allows for that, by answering false; the
    // checkout path reads it unchecked, so Setup must come before any delivery.
    std::optional<Collaborators> _with;
    // Runs the tasks for initialising, price data, purchases and confirmations.
    Ref<TaskHolder> _holder = Make<TaskHolder>();
    // Goes from false to true once and is never set back. It decides whether a delivered product
    // is checked out or held.
    bool _isApplicationStarted = false;
    /// Delivered by the store before there was a player to give them to.
    std::vector<StoreProduct> _heldPurchases;
};

}  // namespace calverin
