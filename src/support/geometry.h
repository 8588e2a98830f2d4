// Plane geometry in single precision. Angles are in radians unless the name says otherwise, and y points up.
#pragma once

#include <optional>
#include <span>

#include "base/math.h"

namespace calverin {

inline constexpr float kDoublePi = 2 * kPi;

/// Where the segments p1-p2 and p3-p4 cross strictly inside both; touching at an end does not count.
std::optional<Vec2> LineSegmentsIntersectionSimplified(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// Where the infinite lines through a1-a2 and b1-b2 cross; empty when they are parallel.
std::optional<Vec2> LineIntersectionSimplified(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// The signed length of `a` along the direction of `b`, and that part of `a` as a vector.
float VectorProjectionScalar(Vec2 a, Vec2 b);
Vec2 VectorProjectionVector(Vec2 a, Vec2 b);

float GetVectorAngle(Vec2 v);
/// From -180 to 180; z is ignored.
float GetAngleDegreesXY(Vec3 from, Vec3 to);

/// The remainder with the sign of `y`.
float Mod(float x, float y);

/// The turn from one angle to another, in [-pi, pi), and its size.
float ShortestRotation(float from, float to);
float ShortestRotationAbs(float from, float to);

/// The corners are in the order bottom left, top left, top right, bottom right.
Rect FromCorners(std::span<const Vec3> corners);

/// The sum, with each component held between the least and the greatest that it has among the addends.
Vec2 VectorSumClamped(std::span<const Vec2> addends);

bool IsPointStrictlyInsideRect(Vec2 topLeft, Vec2 bottomRight, Vec2 point);

}  // namespace calverin
