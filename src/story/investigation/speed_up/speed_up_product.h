// The product that ends an action's timer. Its price falls with the time that is left, down to a floor.
#pragma once

#include "economy/products/product_base.h"
#include "story/investigation/mission_action.h"

namespace calverin {

class SpeedUpActionTimerProduct final : public Product, public ISpeedUpActionTimerProduct {
public:
    static constexpr int MIN_PRICE = 10;
    static constexpr int MIN_PERCENT = 10;

    SpeedUpActionTimerProduct(Ref<IPurchaseItem> item, const Ref<IMissionAction>& action);

    Ref<IMissionAction> target() const override { return _action.Lock(); }
    Ref<IProductTarget> GetTarget() const override { return target(); }

    std::string ToString() const override;

private:
    void OnCreated() override;
    void FollowTimer();
    void OnSecondPassed(ITimer& timer);
    void DoManagedDispose() override;

    /// The action owns its product.
    Weak<IMissionAction> _action;
    Ref<IPrice> _price;
    std::uint32_t _fullPrice;
};

class SpeedUpProductFactory final : public ISpeedUpProductFactory {
public:
    Ref<IProductWithTarget> CreateSpeedUpActionTimerProduct(Ref<IPurchaseItem> item,
                                                            const Ref<IProductTarget>& action) override;
};

}  // namespace calverin
