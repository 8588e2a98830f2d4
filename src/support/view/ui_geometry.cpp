/*
 * Reads and sets the place and size of UI elements through their RectTransform. Each operation
 * first looks for it with FindRectOrReport, which logs when there is none, and then falls back to
 * the object's own transform, a zero result or no change. The functions for bounds convert local
 * corners with CornersToWorld.
 */
#include "support/view/ui_geometry.h"

#include "base/format.h"
#include "core/log.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/layout/layout_group.h"

namespace calverin {
namespace {

// The fallback only completes the log message; the caller carries it out, so the two must be kept
// in agreement. A null behaviour is reported too, with an empty path.
RectTransform* FindRectOrReport(ObjectArg behaviour, std::string_view fallback) {
    RectTransform* rect = behaviour ? RectTransform::Find(*behaviour.get()) : nullptr;
    if (!rect) {
        ULog::Error(Concat(behaviour ? behaviour.get()->path() : "", " - RectTransform is missing: ", fallback));
    }
    return rect;
}

// Both corners are in the element's local space at depth 0, and the depth of the converted points
// is dropped.
Rect CornersToWorld(const RectTransform& rect, Vec2 min, Vec2 max) {
    const SceneObject& object = rect.object();
    return Rect::FromMinMax(Vec2(object.TransformPoint(Vec3(min, 0))), Vec2(object.TransformPoint(Vec3(max, 0))));
}

}  // namespace

Vec3 GetUIPosition(ObjectArg behaviour) {
    const RectTransform* rect = FindRectOrReport(behaviour, "the transform's position is used");
    return rect ? Vec3(rect->anchoredPosition(), 0) : behaviour.Required("behaviour").position();
}

void SetUIPosition(ObjectArg behaviour, const Vec3& position) {
    if (RectTransform* rect = FindRectOrReport(behaviour, "the transform's position is set")) {
        // The z of the position is lost here, while the fallback sets all three coordinates.
        rect->setAnchoredPosition(Vec2(position));
    } else {
        behaviour.Required("behaviour").setPosition(position);
    }
}

Vec3 GetUISize(ObjectArg behaviour) {
    const RectTransform* rect = FindRectOrReport(behaviour, "the size is zero");
    return rect ? Vec3(rect->sizeDelta(), 0) : Vec3(0.0f);
}

void SetUISize(ObjectArg behaviour, const Vec3& size) {
    if (RectTransform* rect = FindRectOrReport(behaviour, "the new size is ignored")) {
        rect->setSizeDelta(Vec2(size));
    }
}

Vec3 GetUIPointToWorldSpace(ObjectArg behaviour, const Vec3& localPoint) {
    // Called only for its log entry: the conversion needs no rectangle and goes on either way.
    FindRectOrReport(behaviour, "the transform converts the point to world space");
    return behaviour.Required("behaviour").TransformPoint(localPoint);
}

Rect GetUIBoundsInWorldSpace(ObjectArg behaviour, float left, float top, float right, float bottom) {
    const RectTransform* rect = FindRectOrReport(behaviour, "zero bounds are returned");
    // The bottom margin goes with the minimum because y grows upwards. A rectangle from (0, 0) to
    // (100, 50) with left 10, top 15, right 20 and bottom 5 becomes (-10, -5) to (120, 65) before
    // the conversion. Negative margins shrink it.
    return rect ? CornersToWorld(*rect, rect->rect().min() - Vec2(left, bottom), rect->rect().max() + Vec2(right, top))
                : Rect();
}

Rect GetUIBoundsInWorldSpace(ObjectArg behaviour, float margin) {
    return GetUIBoundsInWorldSpace(behaviour, margin, margin, margin, margin);
}

Rect GetUIBoundsInWorldSpace(ObjectArg behaviour, const RectOffset& margins) {
    // The order must match the parameters of the overload below: left, top, right, bottom.
    const Vec4 sides(margins.left, margins.top, margins.right, margins.bottom);
    return GetUIBoundsInWorldSpace(behaviour, sides[0], sides[1], sides[2], sides[3]);
}

Rect TransformRect(ObjectArg behaviour, const Rect& localRect) {
    const RectTransform* rect = FindRectOrReport(behaviour, "zero bounds are returned");
    // The element lends only its transform; its own bounds play no part.
    return rect ? CornersToWorld(*rect, localRect.min(), localRect.max()) : Rect();
}

}  // namespace calverin
