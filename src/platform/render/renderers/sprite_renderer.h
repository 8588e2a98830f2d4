// Draws one sprite in the world.
#pragma once

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer final : public Renderer {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Sprite>& sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite);
    /// Multiplied by the material's colour.
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    /// Flipping mirrors the picture about its pivot, and leaves the children alone.
    bool flipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void setFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void setDrawMode(SpriteDrawMode mode);
    /// In world units; counts only when sliced or tiled.
    Vec2 size() const { return _size; }
    void setSize(Vec2 size);

    void Draw(DrawList& list, const Camera& camera) override;
    Rect localBounds() const override;

private:
    void OnFieldAnimated() override { _slices.Clear(); }
    Affine flip() const;
    Rect unflippedBounds() const;

    Ref<Sprite> _sprite;
    Color _color;
    BlendMode _blend = BlendMode::Normal;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{1, 1};
    bool _flipX = false;
    bool _flipY = false;
    /// Empty until drawn, and again after each change.
    Geometry _slices;
};

}  // namespace platform
