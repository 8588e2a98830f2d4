/*
 * Ties each value of a label's outline and shadow to the key that sets it in a template, through
 * pointers to members.
 */
#include "platform/text/font_material.h"

#include "platform/scene/fields.h"

namespace platform {

void FontMaterial::DescribeFields(FieldList& fields) {
    fields.Add("outlineWidth", &FontMaterial::outlineWidth);
    fields.Add("outlineColor", &FontMaterial::outlineColor);
    fields.Add("shadowColor", &FontMaterial::shadowColor);
    fields.Add("shadowOffset", &FontMaterial::shadowOffset);
    fields.Add("shadowSoftness", &FontMaterial::shadowSoftness);
}

}  // namespace platform
