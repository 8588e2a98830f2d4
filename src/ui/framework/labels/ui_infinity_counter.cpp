/*
 * Shows a count either as a number or as an image, by activating one display and deactivating the
 * other, and describes and releases the parts of the counter and of the HUD panel.
 */
#include "ui/framework/labels/ui_infinity_counter.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "ui/framework/controls/clickable_area.h"
#include "ui/framework/controls/ui_image.h"

namespace calverin {

void UIInfinityCounter::DescribeFields(FieldList& fields) {
    fields.Add("textDisplay", &UIInfinityCounter::_textDisplay);
    fields.Add("infinityDisplay", &UIInfinityCounter::_infinityDisplay);
}

// The value is kept even if neither display is set. For an infinite one the label is emptied as
// well as hidden.
void UIInfinityCounter::setValue(InfCounterValue value) {
    _value = value;
    if (_textDisplay) {
        _textDisplay->setText(value.isInfinite() ? "" : value.ToString());
        _textDisplay->SetActive(!value.isInfinite());
    }
    if (_infinityDisplay) {
        _infinityDisplay->SetActive(value.isInfinite());
    }
}

void UIInfinityCounter::DoManagedDispose() {
    DisposeFields(_textDisplay, _infinityDisplay);
}

void PropertyIconPanel::DescribeFields(FieldList& fields) {
    fields.Add("clickableArea", &PropertyIconPanel::_clickableArea);
    // The label lives inside the text slot, so the field is reached in two steps.
    fields.Add("textDisplay", &PropertyIconPanel::_text, &TextSlot::display);
    fields.Add("iconCounterDisplay", &PropertyIconPanel::_iconCounterDisplay);
}

Ref<ITrigger> PropertyIconPanel::addTrigger() const {
    return _clickableArea;
}

void PropertyIconPanel::DoManagedDispose() {
    DisposeFields(_clickableArea, _text.display, _iconCounterDisplay);
    // The slot's stored string is separate from the label and has to be cleared on its own.
    _text.stored.clear();
}

}  // namespace calverin
