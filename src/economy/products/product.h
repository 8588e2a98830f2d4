// Something that is sold, as windows and controllers see it.
#pragma once

#include <string>

#include "economy/products/price.h"
#include "economy/products/purchase_types.h"

namespace calverin {

class IPurchaseItem : public virtual IModel {
public:
    virtual const std::string& uid() const = 0;
    virtual PurchaseItemType type() const = 0;
    virtual Ref<IPrice> price() const = 0;
};

class IProduct : public virtual IBindableModel {
public:
    virtual Ref<IPurchaseItem> purchaseItem() const = 0;
};

}  // namespace calverin
