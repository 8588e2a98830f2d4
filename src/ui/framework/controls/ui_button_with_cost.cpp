/*
 * Ties a price to the button's label and runs the block that follows a click. The tween in _block
 * is the sole record that a block is running: CancelAutoBlock drops it, and EndAutoBlock also
 * enables the button again. Price changes arrive by subscription and end in setCost.
 */
#include "ui/framework/controls/ui_button_with_cost.h"

#include "app/engine/reference_fields.h"
#include "economy/products/price.h"
#include "platform/scene/fields.h"
#include "platform/tween/value_tweens.h"

namespace calverin {

void UIButtonWithCost::DescribeFields(FieldList& fields) {
    UIButton::DescribeFields(fields);
    fields.Add("costDisplay", &UIButtonWithCost::_cost, &TextSlot::display);
    fields.Add("autoBlockTimeSeconds", &UIButtonWithCost::_autoBlockTimeSeconds);
    fields.Add("useAutoBlock", &UIButtonWithCost::_useAutoBlock);
}

void UIButtonWithCost::setCost(std::string text) {
    if (_cost.SetText(std::move(text), *this)) {
        EndAutoBlock();
    }
}

void UIButtonWithCost::setPrice(Ref<IPrice> price) {
    ObservePrice(std::move(price));
    ShowPrice();
}

void UIButtonWithCost::setInteractable(bool value) {
    CancelAutoBlock();
    UIButton::setInteractable(value);
}

void UIButtonWithCost::OnClick() {
    if (_useAutoBlock) {
        // Blocks before the trigger fires, so that a handler which sets a new cost or
        // interactability can end the block.
        StartAutoBlock();
    }
    UIButton::OnClick();
}

void UIButtonWithCost::InteractabilityDidChange(bool) {
    CancelAutoBlock();
}

void UIButtonWithCost::DoManagedDispose() {
    UIButton::DoManagedDispose();
    CancelAutoBlock();
    ObservePrice(nullptr);
    DisposeField(_cost.display);
    _cost.stored.clear();
}

void UIButtonWithCost::ObservePrice(Ref<IPrice> price) {
    // Unsubscribing from the old price first keeps it from updating this button; passing null just
    // stops observing.
    if (_price) {
        _price->propertyChanged().Remove(Bind<&UIButtonWithCost::OnPriceChanged>(this));
    }
    _price = std::move(price);
    if (_price) {
        _price->propertyChanged().Add(Bind<&UIButtonWithCost::OnPriceChanged>(this));
    }
}

void UIButtonWithCost::OnPriceChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    if (change.Has("value", "currency")) {
        ShowPrice();
    }
}

void UIButtonWithCost::ShowPrice() {
    setCost(_price ? _price->Format() : "");
}

// The wait is a tween because a routine of the button's own would pause while its window is hidden.
void UIButtonWithCost::StartAutoBlock() {
    // Must come before the tween is stored, because setInteractable cancels whatever block it
    // finds.
    setInteractable(false);
    _block = TweenDelay(_autoBlockTimeSeconds)->OnComplete(Bind<&UIButtonWithCost::EndAutoBlock>(this));
    _block->SetTarget(Self(this))->Play();
}

void UIButtonWithCost::EndAutoBlock() {
    // Enables the button only if a block was running, so one that was disabled for another reason
    // stays disabled.
    if (CancelAutoBlock()) {
        setInteractable(true);
    }
}

bool UIButtonWithCost::CancelAutoBlock() {
    // The field is emptied before Kill, so anything that reacts to the kill finds no block.
    const Ref<Tween> block = std::exchange(_block, nullptr);
    if (block) {
        block->Kill();
    }
    return block != nullptr;
}

}  // namespace calverin
