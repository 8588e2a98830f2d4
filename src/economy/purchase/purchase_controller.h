// Where every purchase starts, and where every bought product is handed to the checkout of its type.
#pragma once

#include <string>

#include "core/feature/controller.h"
#include "economy/products/product_kinds.h"
#include "economy/purchase/purchase_checkout.h"

namespace calverin {

struct PurchaseErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Purchase";
    enum {
        UNKNOWN,
        NOT_ENOUGH_MONEY,
        REAL_PURCHASE_PRODUCT_REQUEST_FAILED,
        COINS_PURCHASE_PRODUCT_REQUEST_FAILED,
        PRODUCT_CHECKOUT_FAILED_PURCHASE_CHECKOUT_NOT_FOUND,
        PURCHASE_FAILED_INVALID_CURRENCY_TYPE,
        SHOW_PURCHASE_COMPLETE_WINDOW_FAILED_INVALID_TYPE,
    };
};

/// What a view with a buy button is bound to.
class IPurchaseDataContext : public virtual Object {
public:
    /// Reports nothing back: a success shows in the models, and a failure other than a cancel in an alert.
    virtual void Purchase(Ref<IProduct> product) = 0;
};

class IPurchaseController : public virtual IController, public virtual IPurchaseDataContext {
public:
    /// One for each type, also before the set-up: `RegisterCheckout<IBoosterProduct>(PurchaseItemType::Booster,
    /// *this)`.
    template <class TProduct>
    void RegisterCheckout(PurchaseItemType itemType, IPurchaseCheckout<TProduct>& purchaseCheckout) {
        AddCheckout(itemType, [&purchaseCheckout](const Ref<IProduct>& product, const std::string& transactionUid) {
            return purchaseCheckout.CreatePurchaseCheckout(As<TProduct>(product), transactionUid);
        });
    }

    /// `Purchase`, for a caller that must know when it has ended, in whichever way.
    virtual void PurchaseThen(Ref<IProduct> product, Action didEnd) = 0;

    /// Starts the delivery and does not wait for it. Throws `InvalidOperationException` for a type without a checkout.
    virtual void Checkout(const Ref<IProduct>& product, const std::string& transactionUid) = 0;
    /// The same for a store purchase, whose product is loaded first.
    virtual void CheckoutByUid(const std::string& productUid, const std::string& transactionUid) = 0;

    /// Offers the bank once when coins are short, and fails as cancelled by the user when they still are.
    virtual Ref<ITask> CreateCheckEnoughMoney(int needCoins) = 0;
    virtual Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct> product) = 0;

protected:
    using CheckoutFactory = Delegate<Ref<ITask>(const Ref<IProduct>&, const std::string&)>;

    virtual void AddCheckout(PurchaseItemType itemType, CheckoutFactory createCheckout) = 0;
};

}  // namespace calverin
