// The rectangle of a UI object, placed against its parent's by anchors.
//
// Template fields: anchorMin, anchorMax, pivot (fractions; all [0.5, 0.5]), anchoredPosition ([0, 0]) and
// sizeDelta ([100, 100]). The rectangle decides the object's local x and y.
#pragma once

#include <array>
#include <memory>

#include "platform/scene/behaviour.h"

namespace platform {

struct UIParts;

enum class Axis { Horizontal, Vertical };

class RectTransform final : public Behaviour, public ITransformDriver {
public:
    RectTransform();
    ~RectTransform() override;
    static void DescribeFields(FieldList& fields);

    /// Null for an object without one. Much faster than `GetComponent`.
    static RectTransform* Find(const SceneObject& object) { return static_cast<RectTransform*>(object.driver()); }
    /// Throws InvalidCastException for an object without one.
    static RectTransform& Of(const SceneObject& object);
    /// Adds one, which leaves the object where it is, when there is none.
    static Ref<RectTransform> Ensure(SceneObject& object);

    /// Null when the parent object has none; the anchors then all lie at the parent's origin.
    RectTransform* parent() const;

    Vec2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(Vec2 anchor);
    Vec2 pivot() const { return _pivot; }
    void setPivot(Vec2 pivot);
    /// From the point between the anchors that corresponds to the pivot, to the pivot.
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    void setAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 size);

    /// From each anchor to its corner.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets the width or height itself, whatever the anchors.
    void SetSize(Axis axis, float size);
    /// Anchors (0, 0) and (1, 1) without offsets.
    void StretchOverParent();

    /// In the object's own space, where the pivot is the origin. Always up to date.
    const Rect& rect() const { return _rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;
    bool ContainsWorldPoint(const Vec3& point) const;

    /// The UI behaviours on this object; see ui_parts.h.
    const UIParts& parts() const;

private:
    void OnAttached() override;
    void OnFieldAnimated() override { Refresh(); }
    void OnMoved() override;
    void OnReparented(Keep keep) override;

    void Change(Vec2& property, Vec2 value);
    Rect AnchorRect() const;
    Vec2 AnchorPoint() const;
    void Refresh();
    void AnnounceRectChange();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0.0f};
    Vec2 _sizeDelta{100.0f};
    Rect _rect;
    bool _attached = false;
    std::unique_ptr<UIParts> _parts;
};

}  // namespace platform
