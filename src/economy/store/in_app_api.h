// The store's listener. It sends the requests for one product to the store one after another, and tells each its
// answer.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/disposable.h"
#include "platform/services/store.h"

namespace calverin {

/// Every purchase is answered as pending: it is confirmed only once it is in the save.
class InAppApi final : public Disposable, public IStoreListener {
public:
    /// How many requests for a product may wait behind the one that is with the store.
    static constexpr std::size_t MAX_SEQUENCE_COUNT = 3;

    using OnInitializeFailure = Delegate<void(InitializationFailureReason)>;

    struct PurchaseHandlers {
        Delegate<void(const StoreProduct&)> onProcessPurchase;
        Delegate<void(const StoreProduct&, PurchaseFailureReason, const std::string& description)> onPurchaseFailed;
    };

    explicit InAppApi(IStore& store) : _store(store) {}

    bool isInitialized() const { return _isInitialized; }
    /// Null for a product that the store does not know.
    const StoreProduct* GetProduct(std::string_view productId) const { return _store.FindProduct(productId); }
    /// What on this device keeps the store from its record of purchases; none while nothing does.
    platform::LocalFault storeFault() const { return _store.fault(); }

    /// `unasked` hears the answers for which no request waits, such as a purchase left pending by the last run.
    void Initialize(std::vector<ProductDefinition> catalog, Action onInitializeComplete,
                    OnInitializeFailure onInitializeFailed, PurchaseHandlers unasked);
    void FetchProducts(std::vector<ProductDefinition> products, Action onFetched, OnInitializeFailure onFailed);

    void InitiatePurchase(const StoreProduct& product, const PurchaseHandlers& handlers);
    /// Also lets the product's next request go to the store.
    void ConfirmPendingPurchase(const StoreProduct& product);
    /// For a purchase that stays pending: the requests that wait behind it would never get their turn.
    void FailWaitingPurchases(const StoreProduct& product);

private:
    struct Requests {
        std::deque<PurchaseHandlers> handlers;
        bool isFirstWithStore = false;
    };

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void DoManagedDispose() override;

    PurchaseHandlers TakeAnswered(const StoreProduct& product);
    void SendNextRequest(const StoreProduct& product);

    IStore& _store;
    bool _isInitialized = false;
    Action _onInitializeComplete;
    OnInitializeFailure _onInitializeFailed;
    PurchaseHandlers _unasked;
    /// By the store-specific identifier.
    std::map<std::string, Requests> _requests;
};

}  // namespace calverin
