// The place and size of a UI element. Without a rectangle, each operation logs an error and does what it can.
#pragma once

#include "app/engine/object_arg.h"

namespace platform {
struct RectOffset;
}  // namespace platform

namespace calverin {

/// The screen that the UI is laid out for.
namespace ScreenUtil {
inline constexpr int kDefaultWidth = 1920;
inline constexpr int kDefaultHeight = 1080;
}  // namespace ScreenUtil

/// The anchored position; without a rectangle, the position in the world.
Vec3 GetUIPosition(ObjectArg behaviour);
void SetUIPosition(ObjectArg behaviour, const Vec3& position);

/// Relative to the anchors.
Vec3 GetUISize(ObjectArg behaviour);
void SetUISize(ObjectArg behaviour, const Vec3& size);

Vec3 GetUIPointToWorldSpace(ObjectArg behaviour, const Vec3& localPoint);

/// The margins are local. Only two corners count, so a rotated element gives the rectangle that they span.
Rect GetUIBoundsInWorldSpace(ObjectArg behaviour, float left, float top, float right, float bottom);
Rect GetUIBoundsInWorldSpace(ObjectArg behaviour, float margin = 0);
Rect GetUIBoundsInWorldSpace(ObjectArg behaviour, const RectOffset& margins);
Rect TransformRect(ObjectArg behaviour, const Rect& localRect);

}  // namespace calverin
