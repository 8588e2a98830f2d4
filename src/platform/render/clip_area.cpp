/*
 * Turns a rectangle or shape in the object's frame into a clip pushed on the draw list, which
 * intersects it with the clip already in force.
 */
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
    // A flag, because an empty `_shape` must still hide everything, not fall back to the
    // rectangle.
    _isShaped = true;
}

void ClipArea::clearShape() {
    _shape.clear();
    _isShaped = false;
}

void ClipArea::Confine(DrawList& list, const Camera& camera) const {
    if (!isActiveAndEnabled() || !camera.SeesLayer(object().layer())) {
        // Nothing is pushed and the caller is not told, so an unconditional `PopClip` would remove
        // an outer clip.
        return;
    }
    const Affine toWorld = Affine::From(object().localToWorld());
    if (_isShaped) {
        list.PushClip(_shape, toWorld);
    } else {
        list.PushClip(toWorld.Apply(Rect::FromCenter(_offset, _size)));
    }
}

}  // namespace platform
