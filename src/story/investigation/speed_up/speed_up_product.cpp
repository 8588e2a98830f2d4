/*
 * Ties a product to a mission action and reprices it as the action's timer runs. OnCreated
 * subscribes to changes of the action, FollowTimer hooks the running timer, and OnSecondPassed
 * sets the multiplier on the purchase item's price. DoManagedDispose undoes both subscriptions and
 * detaches the product from the action.
 */
#include "story/investigation/speed_up/speed_up_product.h"

#include <algorithm>

#include "app/time/timer.h"

namespace calverin {

// The item is moved into the base, so the price is read back through purchaseItem(). _fullPrice is
// read once, here, and later shares are taken from it.
SpeedUpActionTimerProduct::SpeedUpActionTimerProduct(Ref<IPurchaseItem> item, const Ref<IMissionAction>& action)
    : Product(std::move(item)),
      _action(Require(action, "action")),
      _price(purchaseItem()->price()),
      _fullPrice(_price->value()) {}

void SpeedUpActionTimerProduct::OnCreated() {
    _action->propertyChanged().Add(Bind<&SpeedUpActionTimerProduct::FollowTimer>(this));
}

// A timer holds a callback only once, so every change of the action may ask.
void SpeedUpActionTimerProduct::FollowTimer() {
    if (const Ref<ITimer> timer = _action->timer(); timer && timer->isRunning()) {
        timer->AddOnSecondPassedCallback(Bind<&SpeedUpActionTimerProduct::OnSecondPassed>(this));
    }
}

void SpeedUpActionTimerProduct::OnSecondPassed(ITimer& timer) {
    const Ref<IMissionAction> action = target();
    if (!action || _fullPrice == 0 || timer.valueSeconds() >= action->totalTimerSeconds()) {
        return;
    }
    // With a full price of 200 and 600 seconds in total, 300 left give 0.5, and 30 left give 0.05,
    // raised to 0.1. A full price of 50 at 0.1 would cost 5, so the multiplier becomes 10 / 50 =
    // 0.2.
    const double share =
        std::max(static_cast<double>(timer.valueSeconds()) / action->totalTimerSeconds(), MIN_PERCENT / 100.0);
    _price->setMultiplier(share * _fullPrice < MIN_PRICE ? static_cast<double>(MIN_PRICE) / _fullPrice : share);
}

std::string SpeedUpActionTimerProduct::ToString() const {
    return Concat("SpeedUpActionTimerProduct{purchaseItem=", purchaseItem(), ", target=", target(), "}");
}

void SpeedUpActionTimerProduct::DoManagedDispose() {
    // Emptying _action first makes target() null from here on and lets a second call return early.
    const Ref<IMissionAction> action = std::exchange(_action, nullptr).Lock();
    if (!action) {
        return;
    }
    // SetProduct(nullptr) below may drop the action's reference to this product, so a local one
    // keeps it alive until the method ends.
    const Ref<IProduct> alive = Self(this);
    action->propertyChanged().Remove(Bind<&SpeedUpActionTimerProduct::FollowTimer>(this));
    if (action->timer()) {
        action->timer()->RemoveOnSecondPassedCallback(Bind<&SpeedUpActionTimerProduct::OnSecondPassed>(this));
    }
    action->SetProduct(nullptr);
}

Ref<IProductWithTarget> SpeedUpProductFactory::CreateSpeedUpActionTimerProduct(Ref<IPurchaseItem> item,
                                                                               const Ref<IProductTarget>& action) {
    const Ref<IMissionAction> missionAction = TryAs<IMissionAction>(Require(action, "action"));
    if (!missionAction) {
        throw ArgumentException("Invalid target of type " + action->typeName(), "action");
    }
    return Make<SpeedUpActionTimerProduct>(std::move(item), missionAction);
}

}  // namespace calverin
