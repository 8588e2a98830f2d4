/*
 * Loads products in up to two stages: the records come from the info service, and if some of them
 * cost real money, their prices are then fetched from the store. LoadProductsDataTask does both
 * and ends in OnRecordsLoaded, where a subclass can turn the records into products. The tasks for
 * a single product, for targets and for boosters run such a load as a child and then read the
 * products from the storage. Answers arrive through callbacks, so whatever a later stage needs is
 * kept in the task's fields.
 */
#include "economy/products/product_tasks.h"

#include <algorithm>

#include "app/model/load_remote_model_task.h"
#include "economy/inventory/inventory_item.h"
#include "economy/products/product_factory.h"
#include "economy/products/product_storage_controller.h"
#include "economy/store/initialize_in_app_purchase_task.h"
#include "economy/store/purchase_service.h"
#include "localization/lang.h"
#include "service/info_service.h"

namespace calverin {
namespace {

using ProductTask = DomainTask<ProductErrorCode, LogSection::Product>;

/// Only those of the records that the store has a price for, with that price.
std::vector<ProductData> WithStorePrices(const std::vector<ProductData>& records,
                                         const std::vector<InAppProductData>& offers) {
    std::vector<ProductData> priced;
    for (const ProductData& record : records) {
        // An offer without a positive price counts as no offer. With records a and b, and offers
        // of 199 for a and 0 for b, only a is returned.
        const auto offer = std::find_if(offers.begin(), offers.end(), [&](const InAppProductData& candidate) {
            return candidate.storeId == record.purchaseItem.uid && candidate.price > 0;
        });
        if (offer != offers.end()) {
            // The record is copied into the result first and the copy is changed, so the caller's
            // records keep their own prices. The reference is used up before the next
            // emplace_back, which may move the elements.
            PriceData& price = priced.emplace_back(record).purchaseItem.price;
            price.value = static_cast<std::uint32_t>(offer->price);
            price.priceString = offer->localizedPriceString;
            price.currency = {offer->currencyCode, offer->currencyCode, CurrencyType::Real};
        }
    }
    return priced;
}

/// Loads the records of one type, with their prices, into a remote model.
class LoadProductsDataTask : public DomainTask<ProductErrorCode, LogSection::Product, LoadRemoteModelTaskCore> {
public:
    LoadProductsDataTask(Ref<IRemoteModel> model, PurchaseItemType type, IInfoService& info, IPurchaseService& store)
        : DomainTask(std::move(model)), _type(type), _info(info), _store(store) {}

protected:
    // The last step of a successful load. Here the records themselves become the model's data, as
    // the load for targets needs; LoadProductsTask overrides this to deliver products instead.
    virtual void OnRecordsLoaded(std::vector<ProductData> records) {
        OnLoadComplete(Result::Success(std::move(records)));
    }

private:
    void LoadModel() override { _info.LoadProducts(_type, Bind<&LoadProductsDataTask::OnLoadProductList>(this)); }

    void OnLoadProductList(const ResultOf<ListResponseData<ProductData>>& result) {
        // The answer may come after the task has stopped working, and is then dropped.
        if (!isWorkingPhase()) {
            return;
        }
        Trace("OnLoadProductList: ", result);
        if (result.error()) {
            OnLoadComplete(result);
            return;
        }
        // Copied into the task because the records are needed again in OnLoadPrices, after the
        // result has gone.
        _records = result.value().list;
        for (const ProductData& record : _records) {
            // Only records priced in real money are looked up in the store, under their purchase
            // item's uid; WithStorePrices matches the offers by the same uid.
            if (record.purchaseItem.price.currency.type == CurrencyType::Real) {
                Trace("Add to catalog item ", record.purchaseItem.uid);
                _storeUids.push_back(record.purchaseItem.uid);
            }
        }
        // Products that cost no real money load without the store, so they remain available when
        // it could not be started. The store's state is checked only after this.
        if (_storeUids.empty()) {
            FinishWith(_records);
        } else if (!_store.isInAppPurchaseInitialized()) {
            // Fails at once rather than waiting for the store to start; a later load can succeed
            // once it has.
            FailWith(ProductErrorCode::UNABLE_TO_LOAD_PRICES, "Unable to load item prices",
                     Lang::productErrorLoadPricesFailedMsg);
        } else {
            Trace("FetchProducts: ", Join(_storeUids, ", "));
            _store.GetProductPriceDataList(_storeUids, Bind<&LoadProductsDataTask::OnLoadPrices>(this));
        }
    }

    void OnLoadPrices(const ResultOf<std::vector<InAppProductData>>& result) {
        Trace("OnLoadPrices: ", result);
        if (CheckResultOrFail(
                result, ProductErrorCode::LOAD_PRODUCT_PRICES_FAILED,
                Concat("Load product prices failed, type: ", _type, ", catalog: ", Join(_storeUids, ", ")),
                Lang::productErrorLoadPricesFailedMsg)) {
            // Prices from the store replace those of the records, so the player sees what the
            // store will charge.
            FinishWith(WithStorePrices(_records, result.value()));
        }
    }

    void FinishWith(std::vector<ProductData> records) {
        Trace("ProductsLoaded: ", Join(records, ", "));
        OnRecordsLoaded(std::move(records));
    }

    // Wraps the underlying error in one of the product domain, keeping it as the parent, and names
    // the model that was being loaded.
    void FailOnLoadFailed(const Ref<Error>& parentError) override {
        FailWith(ProductErrorCode::LOAD_FAILED, "Load products failed", Lang::productErrorLoadFailedMsg, parentError,
                 remoteModel());
    }

    PurchaseItemType _type;
    IInfoService& _info;
    IPurchaseService& _store;
    std::vector<ProductData> _records;
    // The uids asked of the store, kept so that a failure in OnLoadPrices can name them.
    std::vector<std::string> _storeUids;
};

class LoadProductsTask final : public LoadProductsDataTask {
public:
    LoadProductsTask(Ref<IRemoteModel> list, PurchaseItemType type, IInfoService& info, IPurchaseService& store,
                     const ProductFactory& factory)
        : LoadProductsDataTask(std::move(list), type, info, store), _factory(factory) {}

private:
    // All or nothing: if one of ten records can't be made into a product, the whole load fails and
    // the nine others are not delivered.
    void OnRecordsLoaded(std::vector<ProductData> records) override {
        std::vector<Ref<IProduct>> products;
        try {
            for (const ProductData& record : records) {
                products.push_back(_factory.CreateProductByData(record));
            }
        } catch (const Exception&) {
            // Called inside the handler, while the exception is still the current one.
            FailWithException(ProductErrorCode::CANT_CREATE_PRODUCT_BY_DATA,
                              GetReason("Can't create product for data", "CreateProducts"),
                              Lang::productErrorCantCreateProductByDataMsg);
            return;
        }
        OnLoadComplete(Result::Success(std::move(products)));
    }

    const ProductFactory& _factory;
};

class LoadProductTask final : public ProductTask {
public:
    LoadProductTask(IProductStorageController& storage, std::string uid) : _storage(storage), _uid(std::move(uid)) {}

private:
    void DoExecute() override {
        try {
            // The uid alone tells the type, so just that type's list has to be loaded. A uid that
            // can't be parsed and one whose type is None both end as NOT_FOUND, with different
            // descriptions.
            _type = ProductUtil::GetType(_uid);
        } catch (const ArgumentException& error) {
            FailWithException(ProductErrorCode::NOT_FOUND, Concat("Invalid uid: ", _uid, ": ", error),
                              Lang::productErrorNotFoundMsg);
            return;
        }
        if (_type == PurchaseItemType::None) {
            FailAsNotFound(Concat("Product with uid: ", _uid, " not found."));
            return;
        }
        ExecuteChildTask(_storage.CreateLoadProducts(_type), Bind<&LoadProductTask::OnListLoaded>(this));
    }

    void OnListLoaded(const TaskResult& result) {
        if (!isWorkingPhase()) {
            return;
        }
        if (result.error()) {
            // The list's error is passed on unchanged, so the caller sees why the load failed
            // rather than NOT_FOUND.
            Fail(result.error());
            return;
        }
        // A copy of the list, so the iterators below stay valid whatever happens to the stored
        // one.
        const std::vector<Ref<IProduct>> products = _storage.GetProductList(_type)->products();
        // Searches from the end: if two products share the uid, the later one is returned.
        const auto found = std::find_if(products.rbegin(), products.rend(),
                                        [&](const auto& product) { return product->purchaseItem()->uid() == _uid; });
        // An empty list also gives rend(), so it is tested first to get its own description.
        if (products.empty()) {
            FailAsNotFound(Concat("Error load product with uid: ", _uid, " type: ", _type));
        } else if (found == products.rend()) {
            FailAsNotFound(
                Concat("Error product with uid: ", _uid, " not found in the list of products with type: ", _type));
        } else {
            Succeed(*found);
        }
    }

    void FailAsNotFound(std::string description) {
        FailWith(ProductErrorCode::NOT_FOUND, std::move(description), Lang::productErrorNotFoundMsg);
    }

    IProductStorageController& _storage;
    std::string _uid;
    // Set in DoExecute and needed again in OnListLoaded.
    PurchaseItemType _type = PurchaseItemType::None;
};

class LoadProductsWithTargetsTask final : public ProductTask {
public:
    LoadProductsWithTargetsTask(IProductStorageController& storage, PurchaseItemType type,
                                std::vector<Ref<IProductTarget>> targets, Ref<ITask> loadRecords)
        : _storage(storage), _type(type), _targets(std::move(targets)), _loadRecords(std::move(loadRecords)) {}

private:
    void DoExecute() override {
        // The child only fills the storage's records; the products are made afterwards, one target
        // at a time, in OnRecordsLoaded.
        ExecuteChildTask(_loadRecords, Bind<&LoadProductsWithTargetsTask::OnRecordsLoaded>(this));
    }

    void OnRecordsLoaded(const TaskResult& result) {
        if (!CheckResultOrFail(result, ProductErrorCode::LOAD_PRODUCTS_WITH_TARGETS_FAILED,
                               "Load products data completed with error", Lang::productErrorInvalidResultTypeMsg)) {
            return;
        }
        std::vector<Ref<IProductWithTarget>> products;
        try {
            for (const Ref<IProductTarget>& target : _targets) {
                // GetProduct returns null when the load brought no records, and that becomes a
                // failure through the catch below. Products made for earlier targets stay in the
                // storage, where a new attempt finds them again.
                if (!products.emplace_back(_storage.GetProduct(_type, target))) {
                    throw InvalidOperationException("Products data loaded, but not stored");
                }
            }
        } catch (const Exception&) {
            FailWithException(ProductErrorCode::GANT_GET_STORED_PRODUCT_WITH_TARGET,
                              "Can't get product by type and target", Lang::productErrorCantGetStoredProductMsg);
            return;
        }
        Succeed(std::move(products));
    }

    IProductStorageController& _storage;
    PurchaseItemType _type;
    std::vector<Ref<IProductTarget>> _targets;
    // Must load into the records model that the storage keeps for _type, or GetProduct would not
    // find the data.
    Ref<ITask> _loadRecords;
};

/// Gives the boosters that lack one the first loaded product of their kind, and tells whether all have one now.
bool SetBoosterProducts(IProductStorageController& storage, const std::vector<Ref<IInventoryBooster>>& boosters) {
    for (const Ref<IBoosterProduct>& product : *storage.GetProducts<IBoosterProduct>(PurchaseItemType::Booster)) {
        for (const Ref<IInventoryBooster>& booster : boosters) {
            // A booster that has a product keeps it, which is also why the first of two products
            // of the same kind wins. Null entries are skipped here and count as done below, so an
            // empty vector gives true.
            if (booster && !booster->product() && booster->item() == product->type()) {
                booster->setProduct(product);
            }
        }
    }
    return std::all_of(boosters.begin(), boosters.end(),
                       [](const auto& booster) { return !booster || booster->product(); });
}

class LoadBoosterProductsTask final : public ProductTask {
public:
    LoadBoosterProductsTask(IProductStorageController& storage, std::vector<Ref<IInventoryBooster>> boosters)
        : _storage(storage), _boosters(std::move(boosters)) {}

private:
    void DoExecute() override {
        ExecuteChildTask(_storage.CreateLoadProducts(PurchaseItemType::Booster),
                         Bind<&LoadBoosterProductsTask::OnListLoaded>(this));
    }

    void OnListLoaded(const TaskResult& result) {
        if (!isWorkingPhase()) {
            return;
        }
        // On an error the boosters are left untouched, because the right side is not evaluated,
        // and the child's error becomes this task's.
        if (result.error() || SetBoosterProducts(_storage, _boosters)) {
            CompleteByChild(result);
        } else {
            // The list has loaded, but holds no product for at least one of the boosters.
            FailWith(ProductErrorCode::LOAD_FAILED, "Requested product hasn't been loaded",
                     Lang::productErrorLoadFailedMsg);
        }
    }

    IProductStorageController& _storage;
    std::vector<Ref<IInventoryBooster>> _boosters;
};

}  // namespace

Ref<ITask> ProductStorageTaskFactory::CreateLoadProducts(PurchaseItemType type, Ref<IRemoteModel> list) const {
    return Make<LoadProductsTask>(std::move(list), type, *Resolve<IInfoService>(), *Resolve<IPurchaseService>(),
                                  *Resolve<ProductFactory>());
}

Ref<ITask> ProductStorageTaskFactory::CreateLoadProductsWithTargets(PurchaseItemType type,
                                                                    std::vector<Ref<IProductTarget>> targets,
                                                                    Ref<IRemoteModel> records) const {
    // The inner task is a plain LoadProductsDataTask, since the records model takes records and
    // not products. The outer task gets the storage to turn them into products for the targets.
    return Make<LoadProductsWithTargetsTask>(
        *Resolve<IProductStorageController>(), type, std::move(targets),
        Make<LoadProductsDataTask>(std::move(records), type, *Resolve<IInfoService>(), *Resolve<IPurchaseService>()));
}

Ref<ITask> ProductStorageTaskFactory::CreateLoadProduct(std::string uid) const {
    return Make<LoadProductTask>(*Resolve<IProductStorageController>(), std::move(uid));
}

Ref<ITask> ProductStorageTaskFactory::CreateLoadBoosterProducts(const std::vector<Ref<IInventoryBooster>>& boosters) {
    IProductStorageController& storage = *Resolve<IProductStorageController>();
    // Null means that no load is needed: boosters whose products are already in the storage are
    // served right here. Otherwise the task loads the list and tries again for those still without
    // one.
    return SetBoosterProducts(storage, boosters) ? nullptr : Make<LoadBoosterProductsTask>(storage, boosters);
}

Ref<ITask> ProductStorageTaskFactory::CreateInitializeInAppPurchase() const {
    return Resolve<InitializeInAppPurchaseTask>();
}

}  // namespace calverin
