// The store on the desktop. It takes no money: a purchase succeeds at once, and stays pending, across restarts, until
// it is confirmed. Its record of those is read as it initialises, each time.
//
// Prices, in hundredths, come from the streaming file "Store/prices.json"; a product that it leaves out costs 1.99:
//
//   {"currency": "USD", "symbol": "$", "prices": {"some.product": 499}}
#pragma once

#include <map>

#include "platform/services/local/local_service.h"
#include "platform/services/store.h"

namespace platform {

/// Journals "initialized", "initializeFailed", "purchased", "redelivered", "purchaseFailed" and "confirmed".
class LocalStore final : public IStore, public LocalService {
public:
    explicit LocalStore(Engine& engine);

    /// Why purchases fail while it refuses.
    void setRefusal(PurchaseFailureReason reason) { _refusal = reason; }

    bool takesMoney() const override { return false; }
    LocalFault fault() const override { return stateFault(); }
    void Initialize(Weak<IStoreListener> listener, std::vector<ProductDefinition> catalog) override;
    void FetchAdditionalProducts(std::vector<ProductDefinition> definitions, Action onFetched,
                                 Delegate<void(InitializationFailureReason)> onFailed) override;
    const std::vector<StoreProduct>& products() const override { return _products; }
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

private:
    void Load();
    void AddProducts(const std::vector<ProductDefinition>& definitions);
    void Purchase(const StoreProduct& product);
    void Deliver(const std::string& productId, std::string_view event);
    void FailPurchase(const StoreProduct& product, PurchaseFailureReason reason);
    bool Save() const;

    Weak<IStoreListener> _listener;
    std::vector<StoreProduct> _products;
    /// The unconfirmed transaction of each product.
    std::map<std::string, std::string> _pending;
    int _transactionCount = 0;
    PurchaseFailureReason _refusal = PurchaseFailureReason::UserCancelled;
};

}  // namespace platform
