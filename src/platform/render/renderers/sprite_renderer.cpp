/*
 * Draws a sprite either directly or, when sliced or tiled, from geometry that is built at the
 * first drawing and kept. The setters of the sprite, mode and size clear that geometry because it
 * depends on them. Colour, blending and flipping are applied at each drawing, so changing them
 * keeps it.
 */
#include "platform/render/renderers/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {

void SpriteRenderer::DescribeFields(FieldList& fields) {
    Renderer::DescribeFields(fields);
    fields.Add("sprite", &SpriteRenderer::_sprite);
    fields.Add("color", &SpriteRenderer::_color);
    fields.Add("blend", &SpriteRenderer::_blend);
    fields.Add("flipX", &SpriteRenderer::_flipX);
    fields.Add("flipY", &SpriteRenderer::_flipY);
    fields.Add("drawMode", &SpriteRenderer::_drawMode);
    fields.Add("size", &SpriteRenderer::_size);
}

void SpriteRenderer::setSprite(Ref<Sprite> sprite) {
    _sprite = std::move(sprite);
    _slices.Clear();
}

void SpriteRenderer::setDrawMode(SpriteDrawMode mode) {
    _drawMode = mode;
    _slices.Clear();
}

void SpriteRenderer::setSize(Vec2 size) {
    _size = size;
    _slices.Clear();
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (!_sprite) {
        return;
    }
    const Affine toWorld = localToWorld() * flip();
    const Paint paint{_sprite->texture().get(), sharedMaterial().get(), _color, _blend};
    if (_drawMode == SpriteDrawMode::Simple) {
        list.AddSprite(*_sprite, toWorld, paint);
        return;
    }
    if (_slices.empty()) {
        // The last argument is the size of a pixel in units: 0.01 at 100 pixels per unit.
        _slices.AddSprite(*_sprite, unflippedBounds(), _drawMode, 1 / _sprite->pixelsPerUnit());
    }
    list.Add(_slices, toWorld, paint);
}

Rect SpriteRenderer::localBounds() const {
    return _sprite ? flip().Apply(unflippedBounds()) : Rect{};
}

Affine SpriteRenderer::flip() const {
    return {.xAxis = {_flipX ? -1 : 1, 0}, .yAxis = {0, _flipY ? -1 : 1}};
}

// Needs a sprite; both callers check for one first.
Rect SpriteRenderer::unflippedBounds() const {
    if (_drawMode == SpriteDrawMode::Simple) {
        return _sprite->bounds();
    }
    // Puts the pivot at the local origin, about which flip() mirrors: a pivot of 0.25 and a width
    // of 4 span -1 to 3, or -3 to 1 when flipped.
    return Rect::FromMinMax(-_sprite->pivot() * _size, (1.f - _sprite->pivot()) * _size);
}

}  // namespace platform
