// Starts the store with every product of the catalogue that is sold for real money.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "economy/products/product_storage_controller.h"
#include "service/info_service.h"

namespace calverin {

class IPurchaseService;

class InitializeInAppPurchaseTask final : public DomainTask<ProductErrorCode, LogSection::Application> {
public:
    using Inject = Deps<IInfoService, IPurchaseService>;
    InitializeInAppPurchaseTask(IInfoService& info, IPurchaseService& store) : _info(info), _store(store) {}

private:
    void DoExecute() override;
    void OnLoadProductList(const ResultOf<ListResponseData<ProductData>>& result);
    void OnInitialized(const Result& result);

    IInfoService& _info;
    IPurchaseService& _store;
};

}  // namespace calverin
