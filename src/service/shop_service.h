// The requests that put bought goods into the save. Both require their callback.
#pragma once

#include <cstdint>

#include "service/responses.h"
#include "service/service.h"

namespace calverin {

class IShopService : public virtual IService {
public:
    /// Pays with coins. `price` is the value shown to the player: a speed-up is charged that, and anything else its
    /// catalogue price. `targetUid` may be empty.
    virtual void PurchaseProduct(std::string productUid, std::uint32_t price, std::string targetUid,
                                 DidCompleteWith<PurchaseProductResponseData> onComplete) = 0;

    /// Grants what the store has sold, once for each transaction.
    virtual void CheckoutPurchasedProduct(std::string productUid, std::string transactionUid,
                                          DidCompleteWith<CheckoutPurchasedProductResponseData> onComplete) = 0;
};

}  // namespace calverin
