// The window in which the level flow offers one pack of boosters for coins; the meta-game windows draw it.
#pragma once

#include "ui/framework/views/ui_window.h"

namespace calverin {

class IBoosterProduct;
class ITrigger;

/// Its close button answers `AlertOption::No`.
class IUIBoosterPurchaseWindow : public UIStoreWindowBase {
public:
    /// Empty without one.
    virtual Ref<ITrigger> buyButton() const = 0;
    virtual void Setup(Ref<IBoosterProduct> boosterProduct) = 0;
};

}  // namespace calverin
