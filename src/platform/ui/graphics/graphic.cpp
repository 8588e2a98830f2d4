/*
 * Keeps what graphics have in common: a material, a tint that fades over time, and triangles
 * cached for the current rectangle. Drawing adds the texture to the paint and submits the cached
 * geometry, which is rebuilt through `BuildGeometry` only when needed.
 */
#include "platform/ui/graphics/graphic.h"

#include "platform/host/engine.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas_system.h"

namespace platform {

void Graphic::DescribeFields(FieldList& fields) {
    fields.Add("color", &Graphic::_color);
    fields.Add("material", &Graphic::_material);
    fields.Add("raycastTarget", &Graphic::_raycastTarget);
}

const Ref<Material>& Graphic::DefaultMaterial() {
    return CanvasSystem::Current().materials().standard;
}

Material& Graphic::OwnMaterial() {
    // The remembered id tells the graphic's own copy from a material assigned since, which is
    // copied again.
    if (!_material || _material.objectId() != _ownMaterial) {
        _material = (_material ? _material : DefaultMaterial())->Clone();
        _ownMaterial = _material.objectId();
    }
    return *_material;
}

Color Graphic::tint() const {
    // Also covers a fade of zero seconds, which would otherwise divide by zero below.
    if (_fadeFrom == _fadeTo) {
        return _fadeTo;
    }
    return Lerp(_fadeFrom, _fadeTo, static_cast<float>(engine().time().unscaledTime() - _fadeStart) / _fadeSeconds);
}

void Graphic::CrossFadeColor(const Color& target, float seconds) {
    // Read before the other fade fields change, so that a fade interrupting another starts from
    // the tint now shown.
    _fadeFrom = seconds > 0 ? tint() : target;
    _fadeTo = target;
    _fadeStart = engine().time().unscaledTime();
    _fadeSeconds = seconds;
}

void Graphic::Draw(DrawList& list, const Affine& toWorld, Paint paint) {
    paint.texture = mainTexture();
    list.Add(geometry(), toWorld, paint);
}

void Graphic::DrawAsShadow(DrawList& list, const Affine& toWorld, const Paint& paint) {
    Draw(list, toWorld, paint);
}

void Graphic::BuildGeometry(Geometry& geometry) {
    geometry.AddQuad(rectTransform().rect(), {0, 0, 1, 1});
}

const Geometry& Graphic::geometry() {
    // An empty `_builtRect` differs from every rectangle, which is how `SetGeometryDirty` forces a
    // rebuild.
    if (const Rect rect = rectTransform().rect(); _builtRect != rect) {
        _geometry.Clear();
        BuildGeometry(_geometry);
        _builtRect = rect;
        ++CanvasSystem::Current().work().geometryBuilds;
    }
    return _geometry;
}

void Graphic::Resize(Vec2 size) {
    RectTransform& rect = rectTransform();
    const Vec3 position = object().localPosition();
    rect.setAnchorMax(rect.anchorMin());
    rect.setSizeDelta(size);
    object().setLocalPosition(position);
}

}  // namespace platform
