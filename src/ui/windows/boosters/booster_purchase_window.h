// Offers one pack of boosters for coins.
#pragma once

#include "game/level/purchase/booster_purchase_window.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/windows/alert_option.h"

namespace calverin {

class BoosterCounterStateBehaviour;
class IBoosterProduct;
class UIImage;
class UIWindowHeader;

/// Fields: buyButton, icon, headerDisplay, about, stateBehaviour.
class UIBoosterPurchaseWindow final : public IUIBoosterPurchaseWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::BoosterPurchase; }
    // A list made from the single product that Setup has stored.
    std::vector<Ref<IProduct>> products() const override;
    Ref<ITrigger> buyButton() const override { return _buyButton; }

    // Each call overwrites all the displayed values, so one window can serve one product after
    // another.
    void Setup(Ref<IBoosterProduct> boosterProduct) override;

private:
    // Closing by the button counts as the answer No.
    void OnCloseButtonClicked() override { Close(AlertOption::No); }
    // Lets go of the product between showings; the controls keep their last values until the next
    // Setup.
    void DoClearOnClosed() override { _boosterProduct = nullptr; }

    Ref<UIButtonWithCost> _buyButton;
    Ref<UIImage> _icon;
    Ref<UIWindowHeader> _headerDisplay;
    Ref<UIRichText> _about;
    Ref<BoosterCounterStateBehaviour> _stateBehaviour;
    // Set by Setup and null again after closing, unlike the controls above, which are bound
    // through DescribeFields.
    Ref<IBoosterProduct> _boosterProduct;
};

}  // namespace calverin
