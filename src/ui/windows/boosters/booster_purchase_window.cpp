/*
 * Fills the booster window's controls from one product and keeps that product until the window is
 * closed. Setup must run before products is asked for, because both work on the same stored
 * product.
 */
#include "ui/windows/boosters/booster_purchase_window.h"

#include "economy/products/product_kinds.h"
#include "localization/lang_util.h"
#include "platform/scene/fields.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/fitters/ui_window_header.h"
#include "ui/windows/hud/level/ui_booster_view.h"

namespace calverin {

void UIBoosterPurchaseWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    // The string is the key and is independent of the member's name, so renaming a member here
    // does not rename its field.
    fields.Add("buyButton", &UIBoosterPurchaseWindow::_buyButton);
    fields.Add("icon", &UIBoosterPurchaseWindow::_icon);
    fields.Add("headerDisplay", &UIBoosterPurchaseWindow::_headerDisplay);
    fields.Add("about", &UIBoosterPurchaseWindow::_about);
    fields.Add("stateBehaviour", &UIBoosterPurchaseWindow::_stateBehaviour);
}

std::vector<Ref<IProduct>> UIBoosterPurchaseWindow::products() const {
    return GetProducts({_boosterProduct});
}

void UIBoosterPurchaseWindow::Setup(Ref<IBoosterProduct> boosterProduct) {
    // Stored before any control is touched, as all the lines below read from the member.
    _boosterProduct = Require(std::move(boosterProduct), "boosterProduct");
    _headerDisplay->setTitle(LangUtil::GetBoosterName(_boosterProduct->type()).ToString());
    _about->setText(_boosterProduct->localizedDesc());
    _icon->setResource(_boosterProduct->imageRes());
    // Only the bare number goes to the button: a price of 900 becomes "900".
    _buyButton->setCost(std::to_string(_boosterProduct->purchaseItem()->price()->value()));
    _stateBehaviour->setCount(_boosterProduct->count());
}

}  // namespace calverin
