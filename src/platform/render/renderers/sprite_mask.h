// A sorting group whose members show only through a shape.
#pragma once

#include "platform/render/sorting.h"
#include "platform/render/sprite.h"

namespace platform {

/// The shape is the alpha of its sprite or, without one, an upright rectangle of `size` around the object, which costs
/// next to nothing. It holds for the cameras that see the mask's own layer.
class SpriteMask final : public SortingGroup {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Sprite>& sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { _size = size; }

    void Confine(DrawList& list, const Camera& camera) override;

private:
    Ref<Sprite> _sprite;
    Vec2 _size{1, 1};
};

}  // namespace platform
