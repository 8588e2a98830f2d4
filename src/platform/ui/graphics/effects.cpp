/*
 * Gives the masks their pointer test, which takes the screen point into the world and checks it
 * against the rectangle, and names the fields that templates can set.
 */
#include "platform/ui/graphics/effects.h"

#include "platform/scene/fields.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

bool RectMask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) {
    return rectTransform().ContainsWorldPoint(ScreenToWorld(eventCamera, screenPoint));
}

void Mask::DescribeFields(FieldList& fields) {
    fields.Add("showMaskGraphic", &Mask::_showMaskGraphic);
}

Ref<Graphic> Mask::graphic() const {
    return GetComponent<Graphic>();
}

Ref<Material> Mask::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
    // By default the graphic keeps its material; a subclass may return another.
    return baseMaterial;
}

void Shadow::DescribeFields(FieldList& fields) {
    fields.Add("effectColor", &Shadow::_effectColor);
    fields.Add("effectDistance", &Shadow::_effectDistance);
}

}  // namespace platform
