/*
 * Queues purchase requests by store-specific id, so that the store has at most one unanswered
 * request for each product. `InitiatePurchase` adds to the queue, `SendNextRequest` sends its
 * front, and `TakeAnswered` matches an answer to that request or to `_unasked`. After a failure
 * the next request goes out at once. After a success the waiting ones stay until
 * `ConfirmPendingPurchase` sends the next or `FailWaitingPurchases` ends them all.
 */
#include "economy/store/in_app_api.h"

#include "base/format.h"

namespace calverin {

void InAppApi::Initialize(std::vector<ProductDefinition> catalog, Action onInitializeComplete,
                          OnInitializeFailure onInitializeFailed, PurchaseHandlers unasked) {
    _onInitializeComplete = onInitializeComplete.Pinned();
    _onInitializeFailed = onInitializeFailed.Pinned();
    _unasked = std::move(unasked);
    _requests.clear();
    _isInitialized = false;
    // Comes last, so that the callbacks are in place even if the store answers within the call.
    _store.Initialize(Self<IStoreListener>(this), std::move(catalog));
}

void InAppApi::OnInitialized() {
    _isInitialized = true;
    _onInitializeFailed = nullptr;
    // The member is emptied before the call, so the callback runs once and may itself start a new
    // `Initialize` without having its callbacks wiped.
    std::exchange(_onInitializeComplete, nullptr)();
}

void InAppApi::OnInitializeFailed(InitializationFailureReason reason) {
    _onInitializeComplete = nullptr;
    std::exchange(_onInitializeFailed, nullptr)(reason);
}

void InAppApi::FetchProducts(std::vector<ProductDefinition> products, Action onFetched, OnInitializeFailure onFailed) {
    _store.FetchAdditionalProducts(std::move(products), std::move(onFetched), std::move(onFailed));
}

void InAppApi::InitiatePurchase(const StoreProduct& product, const PurchaseHandlers& handlers) {
    auto& queue = _requests[product.storeSpecificId].handlers;
    // The size includes the request that is with the store. With a limit of 3, one there and three
    // waiting make 4, and 4 > 3 turns the fifth away through its own handler.
    if (queue.size() > MAX_SEQUENCE_COUNT) {
        handlers.onPurchaseFailed(
            product, PurchaseFailureReason::Unknown,
            Concat("Purchase queue for product with id: ", product.storeSpecificId, " reached its size limit of ",
                   MAX_SEQUENCE_COUNT, " items. New initiated purchase can not be processed!"));
        return;
    }
    queue.push_back({handlers.onProcessPurchase.Pinned(), handlers.onPurchaseFailed.Pinned()});
    if (queue.size() == 1) {
        SendNextRequest(product);
    }
}

void InAppApi::SendNextRequest(const StoreProduct& product) {
    Requests& requests = _requests[product.storeSpecificId];
    // An empty queue leaves the flag untouched. Otherwise it is raised before the store is called,
    // so an answer given within the call still finds its request.
    if (!requests.handlers.empty() && !std::exchange(requests.isFirstWithStore, true)) {
        _store.InitiatePurchase(product);
    }
}

InAppApi::PurchaseHandlers InAppApi::TakeAnswered(const StoreProduct& product) {
    Requests& requests = _requests[product.storeSpecificId];
    if (!std::exchange(requests.isFirstWithStore, false)) {
        return _unasked;
    }
    // Taken off the queue before its handler runs, so a handler that buys again does not meet its
    // own old entry.
    PurchaseHandlers answered = std::move(requests.handlers.front());
    requests.handlers.pop_front();
    return answered;
}

PurchaseProcessingResult InAppApi::ProcessPurchase(const StoreProduct& product) {
    TakeAnswered(product).onProcessPurchase(product);
    return PurchaseProcessingResult::Pending;
}

void InAppApi::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    TakeAnswered(product).onPurchaseFailed(product, reason, "");
    SendNextRequest(product);
}

void InAppApi::ConfirmPendingPurchase(const StoreProduct& product) {
    // Confirmed before the next request goes out, so the store no longer holds the earlier
    // purchase as pending.
    _store.ConfirmPendingPurchase(product);
    SendNextRequest(product);
}

void InAppApi::FailWaitingPurchases(const StoreProduct& product) {
    Requests& requests = _requests[product.storeSpecificId];
    if (requests.isFirstWithStore) {
        // The store's answer to that one moves the queue on.
        return;
    }
    // The queue is emptied before the handlers run, so one that asks again starts a new queue and
    // does not alter the list being walked.
    for (const PurchaseHandlers& waiting : std::exchange(requests.handlers, {})) {
        waiting.onPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending, "");
    }
}

void InAppApi::DoManagedDispose() {
    _isInitialized = false;
    _onInitializeComplete = nullptr;
    _onInitializeFailed = nullptr;
    _unasked = {};
    _requests.clear();
}

}  // namespace calverin
