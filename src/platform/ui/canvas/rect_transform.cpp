/*
 * Turns anchors, pivot, anchored position and size delta into an object's local position and
 * rectangle. Changes to these values lead to Refresh, which passes a new rectangle on to the
 * children and then announces it to the layout and the behaviours on the object. In the other
 * direction, a move of the object is turned back into an anchored position, so that the next
 * refresh keeps it.
 */
#include "platform/ui/canvas/rect_transform.h"

#include "platform/scene/fields.h"
#include "platform/ui/canvas/ui_behaviour.h"
#include "platform/ui/canvas/ui_parts.h"
#include "platform/ui/layout/layout.h"

namespace platform {

RectTransform::RectTransform() : _parts(std::make_unique<UIParts>()) {}

// Defined here because the header only declares UIParts, while destroying the pointer needs the
// complete type.
RectTransform::~RectTransform() = default;

void RectTransform::DescribeFields(FieldList& fields) {
    fields.Add("anchorMin", &RectTransform::_anchorMin);
    fields.Add("anchorMax", &RectTransform::_anchorMax);
    fields.Add("pivot", &RectTransform::_pivot);
    fields.Add("anchoredPosition", &RectTransform::_anchoredPosition);
    fields.Add("sizeDelta", &RectTransform::_sizeDelta);
}

RectTransform& RectTransform::Of(const SceneObject& object) {
    RectTransform* rect = Find(object);
    if (!rect) {
        throw InvalidCastException("The object \"" + object.path() + "\" has no RectTransform.");
    }
    return *rect;
}

Ref<RectTransform> RectTransform::Ensure(SceneObject& object) {
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) {
        // Attaching places the object by the default anchors, so its position is saved first and
        // put back afterwards.
        const Vec3 position = object.localPosition();
        rect = object.AddComponent<RectTransform>();
        object.setLocalPosition(position);
    }
    return rect;
}

RectTransform* RectTransform::parent() const {
    return object().parent() ? Find(*object().parent()) : nullptr;
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    Change(_anchorMin, anchor);
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    Change(_anchorMax, anchor);
}

void RectTransform::setPivot(Vec2 pivot) {
    Change(_pivot, pivot);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    Change(_anchoredPosition, position);
}

void RectTransform::setSizeDelta(Vec2 size) {
    Change(_sizeDelta, size);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // Offsets of (10, 20) and (-10, -20) with a centred pivot give a size delta of (-20, -40) and
    // an anchored position of (0, 0).
    _anchoredPosition = min + _sizeDelta * _pivot;
    Refresh();
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 sizeDelta = _sizeDelta;
    // Between anchors 400 apart, a size of 300 needs a delta of -100.
    sizeDelta[ToNumber(axis)] = size - AnchorRect().size()[ToNumber(axis)];
    setSizeDelta(sizeDelta);
}

void RectTransform::StretchOverParent() {
    // Written directly, so that only SetOffsets refreshes, once all values are in place.
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetOffsets({0, 0}, {0, 0});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const auto corner = [this](float x, float y) { return object().TransformPoint({x, y, 0}); };
    return {corner(_rect.x, _rect.y), corner(_rect.x, _rect.yMax()), corner(_rect.xMax(), _rect.yMax()),
            corner(_rect.xMax(), _rect.y)};
}

bool RectTransform::ContainsWorldPoint(const Vec3& point) const {
    const Mat4& toWorld = object().localToWorld();
    const Vec2 xAxis(toWorld[0]);
    const Vec2 yAxis(toWorld[1]);
    const Vec2 offset = Vec2(point) - Vec2(toWorld[3]);
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(xAxis, yAxis);
    // Solves for the point in the object's own axes, ignoring depth. Axes (2, 0) and (0, 2) with
    // offset (6, 4) give an area of 4 and (12, 8) / 4 = (3, 2). An area of 0 means a flattened
    // object, which contains nothing.
    return area != 0 && _rect.Contains(Vec2(cross(offset, yAxis), cross(xAxis, offset)) / area);
}

const UIParts& RectTransform::parts() const {
    // Brought up to date on every call; the reference leads to the same object each time, so its
    // contents may change with a later call.
    _parts->Update(object());
    return *_parts;
}

void RectTransform::OnAttached() {
    if (object().driver()) {
        throw InvalidOperationException("The object \"" + object().path() + "\" already has a RectTransform.");
    }
    object().setDriver(this);
    // Must precede Refresh, which does nothing until this is set.
    _attached = true;
    Refresh();
}

void RectTransform::OnMoved() {
    _anchoredPosition = Vec2(object().localPosition()) - AnchorPoint();
}

void RectTransform::OnReparented(Keep keep) {
    // To keep its place in the world the object needs an anchored position measured from the new
    // parent. Otherwise the old one stays and the object moves to suit it.
    if (keep == Keep::World) {
        OnMoved();
    }
    Refresh();
}

void RectTransform::Change(Vec2& property, Vec2 value) {
    if (property != value) {
        property = value;
        Refresh();
    }
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* above = parent();
    const Rect whole = above ? above->_rect : Rect{};
    // In the parent's space: a parent rectangle from (-200, -100) to (200, 100) with anchors (0,
    // 0.5) and (1, 0.5) gives a line from (-200, 0) to (200, 0).
    return Rect::FromMinMax(whole.min() + whole.size() * _anchorMin, whole.min() + whole.size() * _anchorMax);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect anchors = AnchorRect();
    return anchors.min() + anchors.size() * _pivot;
}

void RectTransform::Refresh() {
    // Until it is attached, values are merely stored; OnAttached applies them together.
    if (!_attached) {
        return;
    }
    const Vec3 position(AnchorPoint() + _anchoredPosition, object().localPosition().z);
    if (position != object().localPosition()) {
        object().DriveLocalPosition(position);
    }

    const Vec2 size = AnchorRect().size() + _sizeDelta;
    // Puts the pivot at the origin: a size of (100, 40) with pivot (0, 0.5) starts at (0, -20).
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children are placed relative to this rectangle, so a mere move doesn't concern them.
    if (rect == _rect) {
        return;
    }
    // Stored before the children refresh, as they read it for their anchors.
    _rect = rect;
    // Counted by index, since behaviours told of a change below may alter the list of children.
    for (std::size_t i = 0; i < object().children().size(); ++i) {
        if (RectTransform* child = Find(*object().children()[i])) {
            child->Refresh();
        }
    }
    if (object().isActiveInHierarchy()) {
        AnnounceRectChange();
    }
}

void RectTransform::AnnounceRectChange() {
    MarkLayoutForRebuild(*this);
    for (std::size_t i = 0; i < parts().behaviours.size(); ++i) {
        // The reference keeps the behaviour alive during its own callback, and the list is read
        // again on each turn because a callback may change it.
        if (const Ref<UIBehaviour> behaviour = Self(parts().behaviours[i]); behaviour->isActiveAndEnabled()) {
            behaviour->OnRectChanged();
        }
    }
}

}  // namespace platform
