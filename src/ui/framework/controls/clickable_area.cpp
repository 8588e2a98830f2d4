/*
 * Plays the configured click sound, unless it is None, and then fires the trigger, so a silent
 * area still reports its clicks.
 */
#include "ui/framework/controls/clickable_area.h"

#include "platform/scene/fields.h"

namespace calverin {

void ClickableArea::DescribeFields(FieldList& fields) {
    Graphic::DescribeFields(fields);
    fields.Add("clickSound", &ClickableArea::_clickSound);
}

void ClickableArea::OnPointerClick(PointerEvent&) {
    if (_clickSound != SoundEffect::None) {
        _sounds.Play(*this, _clickSound);
    }
    FireTrigger();
}

}  // namespace calverin
