/*
 * Confines a sorting group either to a sprite, which is added between beginning and applying a
 * mask, or to a clip rectangle that follows the object's transform; for a camera that does not see
 * the mask's layer it does neither.
 */
#include "platform/render/renderers/sprite_mask.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {

void SpriteMask::DescribeFields(FieldList& fields) {
    SortingGroup::DescribeFields(fields);
    fields.Add("sprite", &SpriteMask::_sprite);
    fields.Add("size", &SpriteMask::_size);
}

void SpriteMask::Confine(DrawList& list, const Camera& camera) {
    if (!camera.SeesLayer(object().layer())) {
        return;
    }
    const Affine toWorld = Affine::From(object().localToWorld());
    if (_sprite) {
        list.BeginMask();
        list.AddSprite(*_sprite, toWorld);
        list.ApplyMask();
    } else {
        list.PushClip(toWorld.Apply(Rect::FromCenter({0, 0}, _size)));
    }
}

}  // namespace platform
