// The end point for purchases with real money. What the store has sold is put into the save, then given to the player
// model, and only then confirmed to the store, which delivers it again at each start until it is.
#pragma once

#include <string>
#include <vector>

#include "economy/store/in_app_product_data.h"
#include "service/service.h"

namespace calverin {

class IPurchaseService : public virtual IService {
public:
    /// Hears of those of the products that the store knows, in the order given.
    using DidLoadPrices = DidCompleteWith<std::vector<InAppProductData>>;

    virtual bool isInAppPurchaseInitialized() const = 0;
    virtual void InitializeInAppPurchase(const std::vector<std::string>& uids, DidLoadPrices onComplete) = 0;

    /// These three throw until the store is initialised.
    virtual void GetProductPriceDataList(const std::vector<std::string>& uids, DidLoadPrices onComplete) = 0;
    virtual void FetchProducts(const std::vector<std::string>& uids, DidLoadPrices onComplete) = 0;
    /// Succeeds when the store has sold the product; the player gets it a little later.
    virtual void PurchaseProduct(std::string productUid, DidComplete onComplete) = 0;

    /// Start-up has succeeded, so there is a save and a player. Until then, what the store delivers is held back.
    virtual void OnApplicationStarted() = 0;
    virtual bool isApplicationStarted() const = 0;
};

}  // namespace calverin
