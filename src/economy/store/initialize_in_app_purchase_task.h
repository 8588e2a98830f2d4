// Starts the store with every product of the catalogue that is sold for real money.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "core/updatable.h"
#include "economy/products/product_storage_controller.h"
#include "service/info_service.h"

namespace calverin {

class IConnectionErrorHandler;
class IPurchaseService;

class InitializeInAppPurchaseTask final : public DomainTask<ProductErrorCode, LogSection::Application>,
                                          public IUpdatable {
public:
    using Inject = Deps<IInfoService, IPurchaseService, IConnectionErrorHandler, IUpdateManager>;
    InitializeInAppPurchaseTask(IInfoService& info, IPurchaseService& store, IConnectionErrorHandler& faults,
                                IUpdateManager& updates)
        : _info(info), _store(store), _faults(faults), _updates(updates) {}

private:
    void DoExecute() override;
    void OnLoadProductList(const ResultOf<ListResponseData<ProductData>>& result);
    void Initialize();
    void OnInitialized(const Result& result);
    // Runs only between RegisterForUpdate and CancelUpdate, while a device fault waits for the
    // application to start.
    void Update() override;
    void TellFault();
    void OnFaultTold(const Result& told);

    IInfoService& _info;
    IPurchaseService& _store;
    IConnectionErrorHandler& _faults;
    IUpdateManager& _updates;
    // Filled once from the loaded products and kept, so that starting the store again after a
    // fault needs no second load.
    std::vector<std::string> _uids;
    // Set while a device fault waits to be told. OnFaultTold empties it before it starts the store
    // again or, if the telling itself failed, fails the task with this fault.
    Ref<Error> _fault;
};

}  // namespace calverin
