/*
 * Carries a real-money purchase from the store to the player. A delivered product is held until
 * the application has started, then checked out with the shop service, given to the player unless
 * the answer marks it as a repeat, and only then confirmed to the store. Store tasks run through
 * the holder, and the collaborators must be set before the store is initialised.
 */
#include "economy/store/purchase_service_impl.h"

#include "core/error_handler.h"
#include "economy/purchase/purchase_controller.h"
#include "economy/store/in_app_controller.h"
#include "service/shop_service.h"

namespace calverin {
namespace {

// Everything sold here is declared as consumable, and an empty list of uids is refused.
std::vector<ProductDefinition> Consumables(const std::vector<std::string>& uids) {
    std::vector<ProductDefinition> definitions;
    for (const std::string& uid : RequireNotEmpty(uids, "uids")) {
        definitions.push_back({uid, StoreProductType::Consumable, {}});
    }
    return definitions;
}

}  // namespace

// Also false before Setup, when there are no collaborators to ask.
bool PurchaseService::isInAppPurchaseInitialized() const {
    return _with && _with->inApp.isInitialized();
}

InAppController& PurchaseService::InitializedStore() const {
    if (!isInAppPurchaseInitialized()) {
        throw InvalidOperationException("PurchaseService is not initialized");
    }
    return _with->inApp;
}

// Can't go through InitializedStore, which would throw at this point. OnInAppPurchased is
// registered here for the products that the store delivers.
void PurchaseService::InitializeInAppPurchase(const std::vector<std::string>& uids, DidLoadPrices onComplete) {
    const DidComplete answer = Untyped(Require(onComplete, "onComplete"));
    _holder->Execute(
        _with.value().inApp.CreateInAppInitialize(Consumables(uids), Bind<&PurchaseService::OnInAppPurchased>(this)),
        answer);
}

void PurchaseService::GetProductPriceDataList(const std::vector<std::string>& uids, DidLoadPrices onComplete) {
    InAppController& store = InitializedStore();
    const DidComplete answer = Untyped(Require(onComplete, "onComplete"));
    _holder->Execute(store.CreateInAppGetProductDataList(Consumables(uids)), answer);
}

void PurchaseService::FetchProducts(const std::vector<std::string>& uids, DidLoadPrices onComplete) {
    InAppController& store = InitializedStore();
    Require(onComplete, "onComplete");
    // The call is logged as an error but still carried out, and it goes through EnqueueRequest,
    // not the holder.
    LogUtil::Error("FetchProducts should not be invoked. Products are fetched once during initialization", typeName());
    EnqueueRequest(store.CreateInAppFetchProducts(Consumables(uids)), onComplete);
}

void PurchaseService::PurchaseProduct(std::string productUid, DidComplete onComplete) {
    InAppController& store = InitializedStore();
    const Ref<ITask> purchase = store.CreateInAppPurchase(RequireNotEmpty(std::move(productUid), "productUid"));
    _holder->Execute(purchase, Require(onComplete, "onComplete").Pinned());
}

void PurchaseService::OnApplicationStarted() {
    // The flag is set before the loop, so a product delivered during it is checked out directly
    // and not added to the held ones. The exchange empties the list, so a second call finds
    // nothing to check out again.
    _isApplicationStarted = true;
    for (const StoreProduct& product : std::exchange(_heldPurchases, {})) {
        CheckOut(product);
    }
}

void PurchaseService::OnInAppPurchased(const StoreProduct& product) {
    Trace("OnInAppPurchased with ", product.definition.id, " (uid: ", product.storeSpecificId,
          ", transactionID: ", product.transactionId, ")");
    if (_isApplicationStarted) {
        CheckOut(product);
    } else {
        _heldPurchases.push_back(product);
    }
}

void PurchaseService::CheckOut(const StoreProduct& product) {
    _with->shop.CheckoutPurchasedProduct(
        product.storeSpecificId, product.transactionId,
        Bind(this, [this, product](const ResultOf<CheckoutPurchasedProductResponseData>& result) {
            OnCheckoutPurchasedProductComplete(product, result);
        }));
}

void PurchaseService::OnCheckoutPurchasedProductComplete(const StoreProduct& product,
                                                         const ResultOf<CheckoutPurchasedProductResponseData>& result) {
    Trace("OnCheckoutPurchasedProductComplete with ", result);
    if (result.error()) {
        _with->errorHandler.HandleError(result.error());
        // The purchase isn't confirmed, so the store will deliver it again at a later start.
        _with->inApp.LeavePending(product);
        return;
    }
    const CheckoutPurchasedProductResponseData answer = result.value();
    // A repeat has been given to the player before and needs only the confirmation. Giving comes
    // before confirming: in the reverse order, a stop between the two would lose a paid product,
    // as the store would no longer deliver it.
    if (!answer.isRepeat) {
        _with->purchases.CheckoutByUid(answer.productId, answer.transactionUid);
    }
    _holder->Execute(_with->inApp.CreateConfirmPendingPurchase(answer.productId));
}

}  // namespace calverin
