#include "platform/render/clip_area.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"
#include "platform/scene/fields.h"

namespace platform {

void ClipArea::DescribeFields(FieldList& fields) {
    fields.Add("offset", &ClipArea::_offset);
    fields.Add("size", &ClipArea::_size);
}

void ClipArea::Confine(DrawList& list, const Camera& camera) const {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const Ref<ClipArea> area = above->GetComponent<ClipArea>();
        if (area && area->isActiveAndEnabled() && camera.SeesLayer(above->layer())) {
            list.PushClip(Affine::From(above->localToWorld()).Apply(Rect::FromCenter(area->_offset, area->_size)));
        }
    }
}

}  // namespace platform
