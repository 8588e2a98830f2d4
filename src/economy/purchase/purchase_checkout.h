// The delivery of a bought product, by the controller that owns its effect. The save has been changed already.
#pragma once

#include <string>

#include "core/feature/task_base.h"

namespace calverin {

template <class TProduct>
class IPurchaseCheckout : public virtual Object {
public:
    virtual Ref<ITask> CreatePurchaseCheckout(Ref<TProduct> purchasable, const std::string& transactionUid) = 0;
};

/// A checkout task gets its product in its constructor, or from a `Setup` that ends with `SetupComplete(product)`.
template <class TProduct, class ErrorCodes>
class PurchaseCheckoutTaskBase : public DomainTask<ErrorCodes, LogSection::Purchase> {
protected:
    PurchaseCheckoutTaskBase() = default;
    explicit PurchaseCheckoutTaskBase(Ref<TProduct> product) : _product(Require(std::move(product), "product")) {}

    const Ref<TProduct>& product() const { return _product; }

    void SetupComplete(Ref<TProduct> product) {
        _product = Require(std::move(product), "product");
        TaskBase::SetupComplete();
    }

private:
    Ref<TProduct> _product;
};

}  // namespace calverin
