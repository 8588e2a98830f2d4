#include "economy/store/initialize_in_app_purchase_task.h"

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
    std::vector<std::string> uids;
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
        _store.InitializeInAppPurchase(uids, Bind<&InitializeInAppPurchaseTask::OnInitialized>(this));
    }
}

void InitializeInAppPurchaseTask::OnInitialized(const Result& result) {
    if (CheckResultOrFail(result, ProductErrorCode::PURCHASE_SERVICE_INITIALIZE_FAILED,
                          "Purchase service initialize failed", Lang::productErrorInitializeInAppPurchasingFailed)) {
        Succeed();
    }
}

}  // namespace calverin
