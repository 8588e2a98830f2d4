/*
 * Builds the triangles for sprites and whole textures. `BuildGeometry` chooses by type between a
 * plain rectangle, a sprite drawn simple, sliced or tiled, and a filled one, whose fan from
 * `FillShape` is cut to the stored pixels. Setters that affect the shape mark the geometry dirty,
 * while greyness only swaps the material at drawing and needs no rebuild.
 */
#include "platform/ui/graphics/image.h"

#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_system.h"

namespace platform {
namespace {

/// The part of a convex polygon on one side of an upright or level line: above `limit` for a `side` of 1.
std::vector<Vec2> CutPolygon(const std::vector<Vec2>& polygon, int axis, float limit, float side) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Depth is the signed distance from the line, positive on the side that is kept.
        const float fromDepth = (from[axis] - limit) * side;
        const float toDepth = (to[axis] - limit) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // Only a strict change of side adds a crossing, so a corner lying on the line is not added
        // twice. From -1 to 3 with a limit of 0, the depths are -1 and 3, and the crossing lies at
        // -1 / -4 = 0.25 of the way.
        if (fromDepth * toDepth < 0) {
            kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

std::vector<Vec2> CutToUnitSquare(std::vector<Vec2> polygon) {
    for (const int axis : {0, 1}) {
        // The inner cut keeps what is at least 0 on the axis, the outer one what is at most 1.
        polygon = CutPolygon(CutPolygon(polygon, axis, 0, 1), axis, 1, -1);
    }
    return polygon;
}

Vec2 PointWithin(const Rect& rect, Vec2 fraction) {
    return rect.min() + rect.size() * fraction;
}

}  // namespace

void Image::DescribeFields(FieldList& fields) {
    Graphic::DescribeFields(fields);
    fields.Add("sprite", &Image::_sprite);
    fields.Add("type", &Image::_type);
    fields.Add("preserveAspect", &Image::_preserveAspect);
    fields.Add("borderScale", &Image::_borderScale);
    fields.Add("fillMethod", &Image::_fill, &Fill::method);
    fields.Add("fillOrigin", &Image::_fill, &Fill::origin);
    fields.Add("fillClockwise", &Image::_fill, &Fill::clockwise);
    fields.Add("fillAmount", &Image::_fill, &Fill::amount);
    fields.Add("grey", &Image::_grey);
}

void Image::setSprite(Ref<Sprite> sprite) {
    if (_sprite != sprite) {
        _sprite = std::move(sprite);
        SetGeometryDirty();
        SetLayoutDirty();
    }
}

void Image::setOverrideSprite(Ref<Sprite> sprite) {
    if (_overrideSprite != sprite) {
        _overrideSprite = std::move(sprite);
        SetGeometryDirty();
    }
}

void Image::setType(ImageType type) {
    _type = type;
    SetGeometryDirty();
}

void Image::setPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetGeometryDirty();
}

void Image::setBorderScale(float scale) {
    _borderScale = scale;
    SetGeometryDirty();
}

void Image::setFill(const Fill& fill) {
    _fill = fill;
    _fill.amount = Clamp01(fill.amount);
    SetGeometryDirty();
}

void Image::setFillAmount(float amount) {
    // Compared after clamping, so going from 1 to 1.5 rebuilds nothing.
    if (Clamp01(amount) != _fill.amount) {
        _fill.amount = Clamp01(amount);
        SetGeometryDirty();
    }
}

void Image::SetNativeSize() {
    if (shownSprite()) {
        Resize(shownSprite()->size() * unitsPerPixel());
    }
}

void Image::Draw(DrawList& list, const Affine& toWorld, Paint paint) {
    if (_grey) {
        paint.material = CanvasSystem::Current().materials().grey.get();
    }
    Graphic::Draw(list, toWorld, paint);
}

// A sliced or tiled picture is a backdrop, content with any size.
LayoutSize Image::MeasureLayout(Axis axis) {
    if (!shownSprite() || _type == ImageType::Sliced || _type == ImageType::Tiled) {
        return {};
    }
    return {.preferred = shownSprite()->size()[ToNumber(axis)] * unitsPerPixel()};
}

void Image::BuildGeometry(Geometry& geometry) {
    // Tested before the sprite, because a filled image works without one too.
    if (_type == ImageType::Filled) {
        BuildFilled(geometry);
    } else if (!shownSprite()) {
        Graphic::BuildGeometry(geometry);
    } else if (_type == ImageType::Simple) {
        geometry.AddSprite(*shownSprite(), PictureRect());
    } else {
        const SpriteDrawMode mode = _type == ImageType::Sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Tiled;
        geometry.AddSprite(*shownSprite(), rectTransform().rect(), mode, unitsPerPixel() * _borderScale);
    }
}

Texture* Image::mainTexture() const {
    return shownSprite() ? shownSprite()->texture().get() : nullptr;
}

// Needs a shown sprite, so callers check for one first. At 50 pixels a unit, each pixel covers two
// canvas units.
float Image::unitsPerPixel() const {
    return kDefaultPixelsPerUnit / shownSprite()->pixelsPerUnit();
}

Rect Image::PictureRect() const {
    const RectTransform& rect = rectTransform();
    if (!_preserveAspect || !shownSprite()) {
        return rect.rect();
    }
    const Vec2 ratio = rect.rect().size() / shownSprite()->size();
    // The smaller ratio makes the whole sprite fit. A 50 by 50 sprite in a 200 by 100 rectangle
    // has ratios 4 and 2, and is drawn 100 by 100.
    const Vec2 size = shownSprite()->size() * std::min(ratio.x, ratio.y);
    // Local space has its origin at the pivot, so the pivot also shares out the spare room: at 0
    // the picture sits against the left or bottom edge, at 0.5 in the middle.
    return Rect::FromMinMax(-size * rect.pivot(), size - size * rect.pivot());
}

// The fill is measured on the whole picture, and then cut to the pixels that trimming has left of it.
void Image::BuildFilled(Geometry& geometry) const {
    Rect stored{0, 0, 1, 1};
    Rect uv = stored;
    if (const Ref<Sprite>& sprite = shownSprite()) {
        // The stored pixels as fractions of the untrimmed picture. With a size of 100, an offset
        // of 20 and 50 pixels left, they span 0.2 to 0.7.
        stored = Rect::FromMinMax(sprite->trimOffset() / sprite->size(),
                                  (sprite->trimOffset() + sprite->rect().size()) / sprite->size());
        uv = sprite->uvRect();
    }
    const Rect picture = PictureRect();
    // From a fraction of the picture to a fraction of the stored part: in a span of 0.2 to 0.7,
    // 0.45 becomes 0.5. Points outside 0 to 1 fall where pixels were trimmed away.
    const auto onStored = [&stored](Vec2 point) { return (point - stored.min()) / stored.size(); };

    const std::vector<Vec2> fan = FillShape(_fill);
    // Each triangle is cut by itself, since `CutPolygon` needs a convex shape and a radial fan of
    // more than half is not one. An empty fan adds nothing.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const Vec2 point : CutToUnitSquare({onStored(fan[0]), onStored(fan[i - 1]), onStored(fan[i])})) {
            const auto index = static_cast<std::uint32_t>(geometry.vertices.size());
            // The same point is placed twice: through the stored part into the picture for its
            // position, and directly into the sprite's texture rectangle for its coordinates.
            geometry.vertices.push_back({PointWithin(picture, PointWithin(stored, point)), PointWithin(uv, point)});
            // The cut piece is again a fan round its first vertex, so from the third vertex on
            // each one closes a triangle; five vertices give three.
            if (index >= first + 2) {
                geometry.indices.insert(geometry.indices.end(), {first, index - 1, index});
            }
        }
    }
}

void RawImage::DescribeFields(FieldList& fields) {
    Graphic::DescribeFields(fields);
    fields.Add("texture", &RawImage::_texture);
}

void RawImage::SetNativeSize() {
    if (_texture) {
        // One texel becomes one canvas unit.
        Resize(Vec2(_texture->width(), _texture->height()));
    }
}

}  // namespace platform
