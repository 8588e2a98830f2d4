#include "economy/store/initialize_in_app_purchase_task.h"

#include "core/error_handler.h"
#include "economy/store/purchase_service.h"
#include "localization/lang.h"

namespace calverin {

void InitializeInAppPurchaseTask::DoExecute() {
    if (_store.isInAppPurchaseInitialized()) {
        LogError("IAP already initialized");
        Succeed();
        return;
    }
    _info.LoadProducts(PurchaseItemType::None, Bind<&InitializeInAppPurchaseTask::OnLoadProductList>(this));
}

void InitializeInAppPurchaseTask::OnLoadProductList(const ResultOf<ListResponseData<ProductData>>& result) {
    Trace("OnLoadProductList: ", result);
    if (!CheckResultOrFail(result, ProductErrorCode::LOAD_FAILED, "Load products failed",
                           Lang::productErrorInitializeInAppPurchasingFailed)) {
        return;
    }
    const std::vector<ProductData> products = result.value().list;
    std::vector<std::string>& uids = _uids;
    for (const ProductData& product : products) {
        const PurchaseItemData& item = product.purchaseItem;
        if (item.price.currency.type != CurrencyType::Real) {
            continue;
        }
        if (IsRequireTarget(item.type)) {
            LogError("Product with Real can't has target");
            continue;
        }
        Trace("Add to catalog item ", item.uid);
        uids.push_back(item.uid);
    }
    if (uids.empty()) {
        Succeed();
    } else {
        Initialize();
    }
}

void InitializeInAppPurchaseTask::Initialize() {
    _store.InitializeInAppPurchase(_uids, Bind<&InitializeInAppPurchaseTask::OnInitialized>(this));
}

// A store kept by a fault of this device, such as a record of purchases paid for that it may not read, is told once
// the game has started, over the screen that the player then sees, and started again once the player has confirmed,
// as the save's requests are: what its record holds is delivered then.
void InitializeInAppPurchaseTask::OnInitialized(const Result& result) {
    if (isWorkingPhase() && ErrorExtension::FindDeviceError(result.error())) {
        _fault = result.error();
        if (_store.isApplicationStarted()) {
            TellFault();
        } else {
            RegisterForUpdate(_updates);
        }
        return;
    }
    if (CheckResultOrFail(result, ProductErrorCode::PURCHASE_SERVICE_INITIALIZE_FAILED,
                          "Purchase service initialize failed", Lang::productErrorInitializeInAppPurchasingFailed)) {
        Succeed();
    }
}

void InitializeInAppPurchaseTask::Update() {
    if (_store.isApplicationStarted()) {
        CancelUpdate();
        TellFault();
    }
}

void InitializeInAppPurchaseTask::TellFault() {
    _faults.HandleError(_fault, Bind<&InitializeInAppPurchaseTask::OnFaultTold>(this), true);
}

void InitializeInAppPurchaseTask::OnFaultTold(const Result& told) {
    if (!isWorkingPhase()) {
        return;
    }
    const Ref<Error> fault = std::exchange(_fault, nullptr);
    if (told.error()) {
        CheckResultOrFail(Result(fault), ProductErrorCode::PURCHASE_SERVICE_INITIALIZE_FAILED,
                          "Purchase service initialize failed", Lang::productErrorInitializeInAppPurchasingFailed);
    } else {
        Initialize();
    }
}

}  // namespace calverin
