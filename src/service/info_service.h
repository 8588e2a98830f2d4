// The requests that only read.
#pragma once

#include "economy/products/product_data.h"
#include "service/responses.h"
#include "service/service.h"

namespace calverin {

class IInfoService : public virtual IService {
public:
    /// The catalogue's products of a type, or all of them for `None`. It needs no database and waits for no other
    /// request: the answer comes inside the call.
    virtual void LoadProducts(PurchaseItemType type, DidCompleteWith<ListResponseData<ProductData>> onComplete) = 0;

    /// The current investigation with its active missions and its log.
    virtual void LoadSavedGame(DidCompleteWith<LoadSavedGameResponseData> onComplete) = 0;
    /// Takes the save for damaged, since the story that `LoadSavedGame` gave could not be set up, as `cause` tells:
    /// answers with the save's damage, naming the file, and the next request opens whatever the player has put in its
    /// place, as after any other damage.
    virtual void RefuseSavedGame(std::string cause, DidComplete onComplete) = 0;
};

}  // namespace calverin
