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

void ClipArea::setShape(std::vector<Rect> pieces) {
    _shape = std::move(pieces);
    _isShaped = true;
}

void ClipArea::clearShape() {
    _shape.clear();
    _isShaped = false;
}

void ClipArea::Confine(DrawList& list, const Camera& camera) const {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const Ref<ClipArea> area = above->GetComponent<ClipArea>();
        if (!area || !area->isActiveAndEnabled() || !camera.SeesLayer(above->layer())) {
            continue;
        }
        const Affine toWorld = Affine::From(above->localToWorld());
        if (area->_isShaped) {
            list.PushClip(area->_shape, toWorld);
        } else {
            list.PushClip(toWorld.Apply(Rect::FromCenter(area->_offset, area->_size)));
        }
    }
}

}  // namespace platform
