/*
 * Turns the store's operations into tasks and passes purchases to `_onInAppPurchased`. `Setup`
 * makes the `InAppApi`, and `CreateInAppInitialize` stores the callback, so both must come before
 * a purchase can be handed over. Requested purchases and unasked ones meet in `HandOver`, which
 * starts a coroutine that calls the callback on the next frame.
 */
#include "economy/store/in_app_controller.h"

#include "app/engine/coroutine_runner.h"
#include "core/log.h"
#include "economy/store/in_app_api.h"
#include "economy/store/in_app_tasks.h"

namespace calverin {

void InAppController::Setup(ICoroutineRunner& coroutineRunner, IStore& store) {
    _coroutineRunner = &coroutineRunner;
    _api = Make<InAppApi>(store);
    SetupComplete();
}

bool InAppController::isInitialized() const {
    // Reads `_api` directly and not through `api()`, so it can answer false before `Setup`.
    return _api && _api->isInitialized();
}

const Ref<InAppApi>& InAppController::api() const {
    CheckIsSetupCompleted();
    return _api;
}

Ref<ITask> InAppController::CreateInAppInitialize(std::vector<ProductDefinition> catalog,
                                                  OnInAppPurchased onInAppPurchased) {
    // Tested when the task is made, not when it runs.
    if (api()->isInitialized()) {
        throw InvalidOperationException("Already initialized");
    }
    // Stored before the task exists, because the store may report a purchase left pending as soon
    // as it starts.
    _onInAppPurchased = Require(std::move(onInAppPurchased), "onInAppPurchased");
    return Make<InAppInitializeTask>(_api, std::move(catalog),
                                     InAppApi::PurchaseHandlers{Bind<&InAppController::OnUnaskedPurchase>(this),
                                                                Bind<&InAppController::OnUnaskedFailure>(this)});
}

Ref<ITask> InAppController::CreateInAppFetchProducts(std::vector<ProductDefinition> fetchList) {
    // An empty list is refused here, before a task is made.
    return Make<InAppFetchProductsTask>(api(), RequireNotEmpty(std::move(fetchList), "fetchList"));
}

Ref<ITask> InAppController::CreateInAppGetProductDataList(std::vector<ProductDefinition> productDataList) {
    return Make<InAppGetProductDataListTask>(api(), RequireNotEmpty(std::move(productDataList), "productDataList"));
}

Ref<ITask> InAppController::CreateInAppPurchase(std::string productId) {
    return Make<InAppPurchaseTask>(api(), std::move(productId), Bind<&InAppController::HandOver>(this));
}

Ref<ITask> InAppController::CreateConfirmPendingPurchase(std::string productId) {
    return Make<InAppConfirmPendingPurchaseTask>(api(), std::move(productId));
}

void InAppController::LeavePending(const StoreProduct& product) {
    api()->FailWaitingPurchases(product);
}

void InAppController::HandOver(const StoreProduct& product, const Action& onHandedOver) {
    _coroutineRunner->InvokeCoroutine(HandOverNextFrame(product, onHandedOver.Pinned()));
}

// Both parameters are taken by value: the coroutine goes on after `HandOver` has returned, when
// references to the caller's objects could dangle.
Routine InAppController::HandOverNextFrame(StoreProduct product, Action onHandedOver) {
    // Holds the controller over the wait, since its members are used afterwards.
    const Ref<InAppController> alive = Self(this);
    co_await NextFrame();
    // The purchase callback runs first, so `onHandedOver` is reached only after it has returned
    // without throwing.
    _onInAppPurchased(product);
    onHandedOver();
}

// No request waits for such a failure, so it is only logged.
void InAppController::OnUnaskedFailure(const StoreProduct& product, PurchaseFailureReason reason,
                                       const std::string& description) {
    ULog::Debug(Concat("Pending purchase failed for product with id: ", product.storeSpecificId,
                       " error description: ", description));
    Trace(product.definition.id, ": ", reason);
}

void InAppController::DoManagedDispose() {
    _onInAppPurchased = nullptr;
    // `_api` is null when `Setup` has not run.
    if (_api) {
        _api->Dispose();
    }
}

}  // namespace calverin
