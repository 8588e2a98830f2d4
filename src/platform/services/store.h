// The in-app purchase service. Every answer arrives on a later frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/enum.h"
#include "base/object.h"
#include "platform/storage/local_fault.h"

namespace platform {

NAMED_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
NAMED_ENUM(PurchaseProcessingResult, Complete, Pending);

/// An item of the catalogue.
struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    /// The product's identifier in the stores, by store name, where it differs from `id`.
    std::map<std::string, std::string> storeIds;
};

struct StoreProduct {
    ProductDefinition definition;
    std::string storeSpecificId;
    /// Exact, in hundredths of the currency's unit.
    std::int64_t priceHundredths = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    bool availableToPurchase = false;
    /// Of the latest purchase; empty before the first.
    std::string transactionId;
};

class IStoreListener : public virtual Object {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase answered with `Pending` is delivered again after every start until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;

    /// False for a store that hands its products out free, which the player should be told.
    virtual bool takesMoney() const = 0;
    /// What on this device keeps the store from its record of the purchases that wait to be confirmed, or from
    /// keeping one more; none while nothing does. A store that cannot read that record fails to initialise, and
    /// saves nothing over it, so that nothing paid for is lost.
    virtual LocalFault fault() const = 0;

    virtual void Initialize(Weak<IStoreListener> listener, std::vector<ProductDefinition> catalog) = 0;
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> definitions, Action onFetched,
                                         Delegate<void(InitializationFailureReason)> onFailed) = 0;

    virtual const std::vector<StoreProduct>& products() const = 0;
    /// Null when there is none; valid until further products arrive.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}  // namespace platform
