// Between iso angles and the world rotations of the tilted isometric view; and the bounds of a canvas.
#pragma once

#include "base/exceptions.h"
#include "base/math.h"

namespace platform {
class RectTransform;
}

namespace calverin::TransformUtil {

inline constexpr float kIsometricAngleX = -26.5f;
inline constexpr float kIsometricAngleY = 45;

const Quat& isoRotationX();
Quat RotationByIsoAngle(float angleY);
/// Whole degrees from 0 to 360.
float IsoAngleByRotation(const Quat& rotation);
/// The iso angle that faces from one iso point to another, in whole degrees from 0 to 360.
float IsoPointsTo3DRotation(const Vec3& currentPosition, const Vec3& toPosition);

/// The world rectangle of the nearest canvas at or above the rectangle; without one, zero and an error line.
Rect GetCanvasBounds(const RectTransform* rectTransform);

}  // namespace calverin::TransformUtil
