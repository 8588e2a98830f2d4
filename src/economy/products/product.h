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

/// A model of something else that carries the product that sells it, such as a booster in the inventory.
template <class TProduct>
class IProductModel : public virtual Object {
public:
    /// May be empty, and changes silently.
    virtual Ref<TProduct> product() const = 0;
    virtual void setProduct(Ref<TProduct> product) = 0;
};

}  // namespace calverin
