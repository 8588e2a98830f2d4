// What all products share.
#pragma once

#include "economy/products/product.h"

namespace calverin {

/// A disposed product has no purchase item.
class Product : public Model, public virtual IProduct {
public:
    Ref<IPurchaseItem> purchaseItem() const override { return _purchaseItem; }

protected:
    explicit Product(Ref<IPurchaseItem> item) : _purchaseItem(Require(std::move(item), "item")) {}

    void DoDispose() override;

private:
    Ref<IPurchaseItem> _purchaseItem;
};

}  // namespace calverin
