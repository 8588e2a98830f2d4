/*
 * Runs each request to the store as a task of its own: starting the store, listing or fetching
 * products, purchasing, and confirming a purchase. Every task but the initialising one first
 * checks that the store is ready, and a failed check ends the task at once. The store answers
 * through bound callbacks, which look at the working phase before they end the task, since an
 * answer can come after the task is over. The three product tasks share one way of turning the
 * store's products into their result.
 */
#include "economy/store/in_app_tasks.h"

#include "app/engine/device_error.h"
#include "localization/lang.h"

namespace calverin {

bool InAppTask::CheckIsInitializedOrFail() {
    if (_api->isInitialized()) {
        return true;
    }
    FailWith(InAppErrorCode::INITIALIZATION_IS_REQUIRED, "The store has not been initialized yet",
             Lang::inAppErrorInitializeIsRequiredMsg);
    return false;
}

// Both ways of returning null have already failed the task, so a caller only has to return and
// must not fail it again.
const StoreProduct* InAppTask::FindProductOrFail(const std::string& productId) {
    if (!CheckIsInitializedOrFail()) {
        return nullptr;
    }
    const StoreProduct* product = _api->GetProduct(productId);
    if (!product) {
        FailWith(InAppErrorCode::PRODUCT_NOT_FOUND, "Product not found", Lang::inAppErrorProductNotFoundMsg);
    }
    return product;
}

// The reason goes only to the log, while the store's own fault travels inside the error, where
// InitializeInAppPurchaseTask looks for a device error. The default for caller is evaluated at the
// call, so the warning names the method that called this one.
void InAppTask::FailWithEngineIapError(int code, std::string description, const ILocalizedString& message,
                                       const std::string& reason, std::string_view caller) {
    LogWarn(reason, caller);
    FailWith(code, std::move(description), message, StoreRecordError(api().storeFault()));
}

void InAppProductListTask::SucceedWithProductData() {
    if (!isWorkingPhase()) {
        return;
    }
    std::vector<InAppProductData> known;
    // Products the store doesn't know are skipped, so the result can be shorter than the request.
    // With three definitions and the second unknown, it holds the first and the third: match by
    // id, not by index. An empty result still counts as success.
    for (const ProductDefinition& definition : _products) {
        if (const StoreProduct* product = api().GetProduct(definition.id)) {
            known.push_back({definition.id, definition.type, product->priceHundredths, product->isoCurrencyCode,
                             product->localizedPriceString});
        }
    }
    Succeed(std::move(known));
}

void InAppProductListTask::FailToInitialize(int code, const ILocalizedString& message,
                                            InitializationFailureReason reason) {
    if (isWorkingPhase()) {
        FailWithEngineIapError(code, Concat("The store failed to initialize: ", reason), message, EnumName(reason));
    }
}

void InAppInitializeTask::DoExecute() {
    api().Initialize(products(), Bind<&InAppInitializeTask::SucceedWithProductData>(this),
                     Bind<&InAppInitializeTask::OnFailed>(this), _unasked);
}

void InAppInitializeTask::OnFailed(InitializationFailureReason reason) {
    FailToInitialize(InAppErrorCode::INITIALIZE_FAILED, Lang::inAppErrorInitializeFailedMsg, reason);
}

void InAppFetchProductsTask::DoExecute() {
    if (CheckIsInitializedOrFail()) {
        Trace("FetchProducts for ", products().size(), " products");
        api().FetchProducts(products(), Bind<&InAppFetchProductsTask::OnFetchCompleted>(this),
                            Bind<&InAppFetchProductsTask::OnFetchFailed>(this));
    }
}

void InAppFetchProductsTask::OnFetchCompleted() {
    Trace("OnFetchCompleted");
    SucceedWithProductData();
}

void InAppFetchProductsTask::OnFetchFailed(InitializationFailureReason reason) {
    Trace("OnFetchFailed: ", reason);
    FailToInitialize(InAppErrorCode::FETCH_FAILED, Lang::inAppErrorFetchFailedMsg, reason);
}

// Reads what the store already holds and asks it for nothing new, so the task ends within this
// call.
void InAppGetProductDataListTask::DoExecute() {
    if (CheckIsInitializedOrFail()) {
        Trace("Get product data for ", products().size(), " products");
        SucceedWithProductData();
    }
}

InAppPurchaseTask::InAppPurchaseTask(Ref<InAppApi> api, std::string productId, HandOver handOver)
    : InAppTask(std::move(api)),
      _productId(RequireNotEmpty(std::move(productId), "productId")),
      _handOver(std::move(handOver)) {}

void InAppPurchaseTask::DoExecute() {
    const StoreProduct* product = FindProductOrFail(_productId);
    if (!product) {
        return;
    }
    if (!product->availableToPurchase) {
        FailWith(InAppErrorCode::PRODUCT_NOT_AVAILABLE, "Product not available for purchase",
                 Lang::inAppErrorProductNotAvailableForPurchaseMsg);
        return;
    }
    // Covers only an Exception thrown while the purchase is being started. A failure that the
    // store reports itself arrives in OnPurchaseFailed.
    try {
        api().InitiatePurchase(*product, {Bind<&InAppPurchaseTask::OnProcessPurchase>(this),
                                          Bind<&InAppPurchaseTask::OnPurchaseFailed>(this)});
    } catch (const Exception&) {
        SafeFailWithException(InAppErrorCode::PURCHASE_FAILED, "Exception during purchase.",
                              Lang::inAppErrorPurchaseFailedMsg);
    }
}

// There is deliberately no look at the working phase here. The task succeeds only when the
// receiver calls OnHandedOver, so a hand-over that never calls back leaves it running.
void InAppPurchaseTask::OnProcessPurchase(const StoreProduct& product) {
    _handOver(product, Bind<&InAppPurchaseTask::OnHandedOver>(this));
}

void InAppPurchaseTask::OnHandedOver() {
    if (isWorkingPhase()) {
        Succeed();
    }
}

void InAppPurchaseTask::OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason,
                                         const std::string& description) {
    if (!isWorkingPhase()) {
        return;
    }
    // A cancelled purchase ends apart from the failures: no warning is logged and the store's
    // fault isn't read.
    if (reason == PurchaseFailureReason::UserCancelled) {
        FailByUserCancel("User cancelled purchase", &Lang::inAppErrorPurchaseCancelledMsg);
        return;
    }
    FailWithEngineIapError(
        InAppErrorCode::PURCHASE_FAILED,
        Concat("Can't purchase product ", _productId, " with error code ", reason, " and description: ", description),
        Lang::inAppErrorPurchaseFailedMsg, EnumName(reason));
}

InAppConfirmPendingPurchaseTask::InAppConfirmPendingPurchaseTask(Ref<InAppApi> api, std::string productId)
    : InAppTask(std::move(api)), _productId(RequireNotEmpty(std::move(productId), "productId")) {}

// Succeeds as soon as the confirmation has been passed on, without waiting for an answer. The
// product must still be known to the store under this id, or the task fails instead.
void InAppConfirmPendingPurchaseTask::DoExecute() {
    if (const StoreProduct* product = FindProductOrFail(_productId)) {
        api().ConfirmPendingPurchase(*product);
        Succeed();
    }
}

}  // namespace calverin
