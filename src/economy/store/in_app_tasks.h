// The requests to the store. They never throw for the store's failures, and all but the first need it initialised.
#pragma once

#include "core/feature/task_base.h"
#include "economy/store/in_app_api.h"
#include "economy/store/in_app_product_data.h"

namespace calverin {

class InAppTask : public DomainTask<InAppErrorCode, LogSection::InApp> {
protected:
    explicit InAppTask(Ref<InAppApi> api) : _api(std::move(api)) {}

    InAppApi& api() const { return *_api; }

    bool CheckIsInitializedOrFail();
    /// Null when the task has failed.
    const StoreProduct* FindProductOrFail(const std::string& productId);
    /// With what on this device kept the store, if anything did, so that the player is told what to mend.
    void FailWithEngineIapError(int code, std::string description, const ILocalizedString& message,
                                const std::string& reason, std::string_view caller = __builtin_FUNCTION());

private:
    Ref<InAppApi> _api;
};

/// Succeeds with what the store knows of some products, in their order.
class InAppProductListTask : public InAppTask {
public:
    InAppProductListTask(Ref<InAppApi> api, std::vector<ProductDefinition> products)
        : InAppTask(std::move(api)), _products(std::move(products)) {}

protected:
    const std::vector<ProductDefinition>& products() const { return _products; }

    /// Both do nothing outside the working phase.
    void SucceedWithProductData();
    void FailToInitialize(int code, const ILocalizedString& message, InitializationFailureReason reason);

private:
    std::vector<ProductDefinition> _products;
};

class InAppInitializeTask final : public InAppProductListTask {
public:
    InAppInitializeTask(Ref<InAppApi> api, std::vector<ProductDefinition> catalog, InAppApi::PurchaseHandlers unasked)
        : InAppProductListTask(std::move(api), std::move(catalog)), _unasked(std::move(unasked)) {}

private:
    void DoExecute() override;
    void OnFailed(InitializationFailureReason reason);

    InAppApi::PurchaseHandlers _unasked;
};

class InAppFetchProductsTask final : public InAppProductListTask {
public:
    using InAppProductListTask::InAppProductListTask;

private:
    void DoExecute() override;
    void OnFetchCompleted();
    void OnFetchFailed(InitializationFailureReason reason);
};

class InAppGetProductDataListTask final : public InAppProductListTask {
public:
    using InAppProductListTask::InAppProductListTask;

private:
    void DoExecute() override;
};

/// What the store sells is handed over even when the task has been interrupted meanwhile: it has been paid for.
class InAppPurchaseTask final : public InAppTask {
public:
    using HandOver = Delegate<void(const StoreProduct&, const Action& onHandedOver)>;

    InAppPurchaseTask(Ref<InAppApi> api, std::string productId, HandOver handOver);

private:
    void DoExecute() override;
    void OnProcessPurchase(const StoreProduct& product);
    void OnHandedOver();
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason, const std::string& description);

    std::string _productId;
    HandOver _handOver;
};

class InAppConfirmPendingPurchaseTask final : public InAppTask {
public:
    InAppConfirmPendingPurchaseTask(Ref<InAppApi> api, std::string productId);

private:
    void DoExecute() override;

    std::string _productId;
};

}  // namespace calverin
