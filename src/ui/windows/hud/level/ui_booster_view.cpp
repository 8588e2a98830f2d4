/*
 * Draws booster buttons and the counter of a booster pack. A data change is turned into a view
 * state, icon and count, and a tap travels the other way, to the list's context. The selectable
 * kind lays a Selected state over this, taken from the context on redraw and toggled at once on a
 * tap.
 */
#include "ui/windows/hud/level/ui_booster_view.h"

#include <algorithm>

#include "economy/products/product_kinds.h"
#include "platform/scene/fields.h"
#include "support/collections/lists.h"
#include "support/log/log_util.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_text.h"

namespace calverin {
namespace {

// The order of the checks ranks the states: an unavailable product with 3 in stock is Unavailable,
// not Available, and an available one with 0 is Empty.
UIBoosterViewState BoosterStateOf(const Ref<IBoosterProduct>& product, int count) {
    if (!product) {
        return UIBoosterViewState::None;
    }
    if (!product->isAvailable()) {
        return UIBoosterViewState::Unavailable;
    }
    return count < 1 ? UIBoosterViewState::Empty : UIBoosterViewState::Available;
}

}  // namespace

void UIBoosterView::DescribeFields(FieldList& fields) {
    fields.Add("stateBehaviour", &UIBoosterView::_stateBehaviour);
    fields.Add("icon", &UIBoosterView::_icon);
    fields.Add("clickButton", &UIBoosterView::_clickButton);
    fields.Add("counter", &UIBoosterView::_counter);
    fields.Add("counterTarget", &UIBoosterView::_counterTarget);
    fields.Add("cornersRadius", &UIBoosterView::_cornersRadius);
    fields.Add("padding", &UIBoosterView::_padding);
    fields.Add("alias", &UIBoosterView::_alias);
}

void UIBoosterView::OnStart() {
    _clickButton->AddTriggerCallback(Bind<&UIBoosterView::OnButtonClicked>(this));
}

void UIBoosterView::OnDataChanged(const PropertyChangedEventArgs&) {
    // A button without data falls back to no product and a count of 0, which gives the None state
    // and clears the icon.
    const Ref<IBoosterProduct> product = data() ? data()->product() : nullptr;
    const int count = data() ? data()->count() : 0;
    const UIBoosterViewState state = BoosterStateOf(product, count);
    _stateBehaviour->SetState(state);
    _icon->setResource(product ? product->iconRes() : nullptr);
    _icon->setGrey(state == UIBoosterViewState::Unavailable);
    _counter->setCounterValue(count);
}

void UIBoosterView::OnButtonClicked(ITrigger&) {
    // A tap is dropped while the button has no data or its list has no context.
    if (data() && context()) {
        context()->ApplyTrigger(data());
    }
}

void UISelectableBoosterView::OnDataChanged(const PropertyChangedEventArgs& change) {
    UIBoosterView::OnDataChanged(change);
    // The base has just set the state from product and count, so the selection must be applied
    // after it or it would be overwritten. A null list leaves the base's state.
    const std::vector<BoosterType>* selected = data() && context() ? context()->GetSelectedBoosters() : nullptr;
    if (selected && Contains(*selected, data()->item())) {
        stateBehaviour().SetState(UIBoosterViewState::Selected);
    }
}

void UISelectableBoosterView::OnButtonClicked(ITrigger& trigger) {
    // The look changes before the context hears of the tap, so a redraw caused by the context has
    // the last word. Empty and Unavailable buttons keep their state, yet their taps are still
    // forwarded.
    if (stateBehaviour().currentState() == UIBoosterViewState::Available) {
        stateBehaviour().SetState(UIBoosterViewState::Selected);
    } else if (stateBehaviour().currentState() == UIBoosterViewState::Selected) {
        stateBehaviour().SetState(UIBoosterViewState::Available);
    }
    UIBoosterView::OnButtonClicked(trigger);
}

void BoosterCounterStateBehaviour::setCount(int count) {
    // Stored even when unsupported: after setCount(5), count() returns 5 while the state is None.
    _count = count;
    if (count >= 1 && count <= 3) {
        // The states are single bits, so counts 1, 2 and 3 become 1, 2 and 4, the last being
        // ThreeBoosters.
        SetState(static_cast<BoosterPurchaseWindowState>(1 << (count - 1)));
    } else {
        LogUtil::Error("Unsupported boosters count!", "BoosterCounterStateBehaviour", "count");
        SetState(BoosterPurchaseWindowState::None);
    }
}

}  // namespace calverin
