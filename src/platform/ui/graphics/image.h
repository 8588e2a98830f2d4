// Pictures on a canvas. One pixel of a sprite with 100 pixels a unit is one canvas unit.
//
// Template fields of Image, after those of Graphic: sprite, type ("Simple", "Sliced", "Tiled", "Filled"),
// preserveAspect, borderScale (1), fillMethod ("Linear", "Radial"), fillOrigin ("Left", "Top", "Right", "Bottom"),
// fillClockwise (true), fillAmount (1), grey. Of RawImage: texture.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphics/fill_shape.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace platform {

NAMED_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

/// Without a sprite it is a rectangle of its colour.
class Image : public Graphic, public ILayoutElement {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Sprite>& sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite);
    /// Shown in place of the sprite while it is set, as by a pressed button.
    void setOverrideSprite(Ref<Sprite> sprite);
    const Ref<Sprite>& shownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType type() const { return _type; }
    void setType(ImageType type);
    /// Fits a simple or filled sprite inside the rectangle instead of stretching it.
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool preserve);
    /// A factor on the size of borders and tiles.
    float borderScale() const { return _borderScale; }
    void setBorderScale(float scale);

    const Fill& fill() const { return _fill; }
    void setFill(const Fill& fill);
    float fillAmount() const { return _fill.amount; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);

    /// Drawn without saturation, whatever its material.
    bool isGrey() const { return _grey; }
    void setGrey(bool grey) { _grey = grey; }

    /// Where a simple or filled sprite is drawn in the rectangle, in its local units.
    Rect PictureRect() const;

    void SetNativeSize() override;
    void Draw(DrawList& list, const Affine& toWorld, Paint paint) override;
    LayoutSize MeasureLayout(Axis axis) override;

protected:
    void OnFieldAnimated() override { SetGeometryDirty(); }
    void BuildGeometry(Geometry& geometry) override;
    Texture* mainTexture() const override;

private:
    float unitsPerPixel() const;
    void BuildFilled(Geometry& geometry) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    Fill _fill;
    float _borderScale = 1;
    bool _preserveAspect = false;
    bool _grey = false;
};

/// A whole texture stretched over the rectangle.
class RawImage : public Graphic {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<Texture>& texture() const { return _texture; }
    void setTexture(Ref<Texture> texture) { _texture = std::move(texture); }

    void SetNativeSize() override;

protected:
    Texture* mainTexture() const override { return _texture.get(); }

private:
    Ref<Texture> _texture;
};

}  // namespace platform
