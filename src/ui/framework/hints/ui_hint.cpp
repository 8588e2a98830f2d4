/*
 * Adds the hint's sound to the fields of every popup.
 */
#include "ui/framework/hints/ui_hint.h"

#include "platform/scene/fields.h"

namespace calverin {

void UIHint::DescribeFields(FieldList& fields) {
    UIPopup::DescribeFields(fields);
    fields.Add("sound", &UIHint::_sound);
}

}  // namespace calverin
