/*
 * Takes a purchase from the tap to the delivery. `PurchaseThen` puts the payment into a
 * `PurchaseItemTask`, which for coins calls back into `Checkout`; a store purchase enters by
 * `CheckoutByUid`, which loads the product and then joins the same `Checkout`. That finds the
 * factory registered for the item's type and starts the task it makes. Checkouts may be registered
 * before `Setup`, but paying and delivering need the collaborators it stores.
 */
#include "economy/purchase/purchase_controller_impl.h"

#include "app/engine/attribution.h"
#include "core/error_handler.h"
#include "core/log.h"
#include "economy/economy_windows.h"
#include "economy/player/player_controller.h"
#include "economy/products/product_factory.h"
#include "economy/products/product_storage_controller.h"
#include "economy/purchase/purchase_tasks.h"
#include "outward/analytics/analytics.h"

namespace calverin {
namespace {

// `GetType` may throw for a uid or answer `None`; both leave here as an `ArgumentException` that
// names `productUid`, so callers have one kind of error to expect.
void CheckIsDeliverable(const std::string& productUid) {
    try {
        if (ProductUtil::GetType(productUid) != PurchaseItemType::None) {
            return;
        }
    } catch (const ArgumentException& error) {
        throw ArgumentException("Product uid is invalid: " + error.message(), "productUid");
    }
    throw ArgumentException("Product uid is invalid", "productUid");
}

}  // namespace

void PurchaseController::Setup(const Collaborators& collaborators) {
    _with.emplace(collaborators);
    SetupComplete();
}

void PurchaseController::AddCheckout(PurchaseItemType itemType, CheckoutFactory createCheckout) {
    if (itemType == PurchaseItemType::None) {
        throw ArgumentException("Invalid item type", "itemType");
    }
    // `emplace` leaves an existing entry as it is, so the first checkout of a type stays in force
    // when a second one throws.
    if (!_checkouts.emplace(itemType, std::move(createCheckout)).second) {
        throw ArgumentException("Purchase checkout with specified type has been registered already!", "itemType");
    }
}

void PurchaseController::PurchaseThen(Ref<IProduct> product, Action didEnd) {
    CheckIsSetupCompleted();
    // A second tap before the shop or the store has answered the first would pay again for what the first gives.
    const IProduct* buying = Require(product, "product").get();
    // The key is the object's address, taken before `product` is moved into the task. Two objects
    // with the same uid therefore count as two purchases.
    if (!_buying.insert(buying).second) {
        LogWarn(Concat("A purchase of ", product, " is already on its way"));
        didEnd();
        return;
    }
    ExecuteTask(
        Make<PurchaseItemTask>(*this, _with->players, _with->store, _with->shop, _with->faults, std::move(product)),
        Bind(this, [this, buying, didEnd](const TaskResult& result) {
            // Erased before the callbacks run, so that `didEnd` may start the same product again.
            // The pointer serves only as a key and is not dereferenced.
            _buying.erase(buying);
            OnPurchaseComplete(result);
            didEnd();
        }));
}

void PurchaseController::OnPurchaseComplete(const TaskResult& result) {
    const Ref<Error>& error = result.error();
    if (!error) {
        return;
    }
    const bool isExpected = ErrorExtension::IsUserCancelled(error) ||
                            ErrorExtension::Is(error, PurchaseErrorCode::kDomain, PurchaseErrorCode::NOT_ENOUGH_MONEY);
    _with->errorHandler.HandleError(error, nullptr, !isExpected);
}

void PurchaseController::Checkout(const Ref<IProduct>& product, const std::string& transactionUid) {
    const Ref<IPurchaseItem> item = Require(product, "product")->purchaseItem();
    CheckIsSetupCompleted();
    const auto checkout = _checkouts.find(item->type());
    // Looked up before anything is reported, so a type without a checkout is not counted as sold.
    // `PurchaseItemTask::Deliver` catches this exception.
    if (checkout == _checkouts.end()) {
        throw InvalidOperationException(Concat("PurchaseCheckout for ", item->type(), " hasn't been found!"));
    }
    const Ref<IPrice> price = item->price();
    const CurrencyData& currency = price->currency();
    // The price is cut to a whole number here: 4.99 would be recorded as 4. `TrackRevenue` below
    // gets the value uncut.
    SAnalytics::economy().ProductPurchase(item->uid(), item->type(), static_cast<int>(price->value()), currency.type,
                                          currency.uid, 1, "");
    ExecuteTask(checkout->second(product, transactionUid));
    if (currency.type == CurrencyType::Real) {
        EngineAttribution::TrackRevenue(transactionUid, item->uid(), price->value(), currency.code);
    }
}

void PurchaseController::CheckoutByUid(const std::string& productUid, const std::string& transactionUid) {
    // A bad uid throws to the caller at once, before a load is started.
    CheckIsDeliverable(productUid);
    CheckIsSetupCompleted();
    ExecuteTask(
        _with->products.CreateLoadProduct(productUid),
        Bind(this, [this, transactionUid](const TaskResult& result) { OnLoadProduct(result, transactionUid); }));
}

void PurchaseController::OnLoadProduct(const TaskResult& result, const std::string& transactionUid) {
    if (const Ref<Error>& error = result.error()) {
        ULog::Debug(Concat("PurchaseController#OnLoadProduct error: ", error->code(),
                           ", message: ", error->localizedMessage()));
        return;
    }
    Checkout(result.data().As<Ref<IProduct>>(), transactionUid);
}

Ref<ITask> PurchaseController::CreateCheckEnoughMoney(int needCoins) {
    CheckIsSetupCompleted();
    // The player is taken when the task is made, not when it runs.
    return Make<CheckEnoughMoneyTask>(_with->bank, _with->players.current(), needCoins);
}

Ref<ITask> PurchaseController::CreateShowPurchaseComplete(Ref<IIconProduct> product) {
    CheckIsSetupCompleted();
    return _with->windows.CreateShowPurchaseComplete(Require(std::move(product), "product"));
}

}  // namespace calverin
