// The bank, where coins are bought for real money.
#pragma once

#include "core/feature/controller.h"
#include "economy/products/purchase_types.h"

namespace calverin {

struct BankErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Bank";
    enum { UNKNOWN, PRODUCTS_ARE_NOT_LOADED, LOAD_FAILED, INCOMPATIBLE_PRODUCT_TYPE };
};

class IBankController : public virtual IController {
public:
    virtual Ref<ITask> CreateShowBankWindow() = 0;
};

class IBankTaskFactory : public virtual IDisposable {
public:
    /// Gives the loaded products of the type the coin-pack icons, by their place in the list, and loads those.
    virtual Ref<ITask> CreateLoadIconResources(PurchaseItemType itemType) = 0;
};

}  // namespace calverin
