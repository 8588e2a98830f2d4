/*
 * Solves small plane problems in float arithmetic. Both intersection functions share one
 * cross-product solver and differ in whether the crossing must lie inside the segments. The
 * projections rest on the wrapped difference between two vector angles.
 */
#include "support/geometry.h"

#include <limits>

#include "base/format.h"

namespace calverin {
namespace {

/// A crossing of two lines, as a position along each: 0 at the line's first point and 1 at its second.
struct LineCrossing {
    float alongFirst;
    float alongSecond;
    Vec2 point;
};

float CrossProduct(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Crossing the gap between the starts with one line's vector cancels that line's unknown. For
// (0,0)-(2,0) and (1,-1)-(1,1) the determinant is 4 and both positions are 2 / 4 = 0.5, which
// gives the point (1,0).
std::optional<LineCrossing> CrossLines(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 first = a2 - a1;
    const Vec2 second = b2 - b1;
    const float determinant = CrossProduct(first, second);
    // The limit is a few of the smallest floats, so nearly parallel lines still cross, perhaps far
    // away. A line given by two equal points also ends here.
    if (std::abs(determinant) < 8 * std::numeric_limits<float>::denorm_min()) {
        return std::nullopt;
    }
    const float alongFirst = CrossProduct(b1 - a1, second) / determinant;
    return LineCrossing{alongFirst, CrossProduct(b1 - a1, first) / determinant, a1 + first * alongFirst};
}

bool IsBetweenEnds(float position) {
    return position > 0 && position < 1;
}

}  // namespace

std::optional<Vec2> LineSegmentsIntersectionSimplified(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const auto crossing = CrossLines(p1, p2, p3, p4);
    if (crossing && IsBetweenEnds(crossing->alongFirst) && IsBetweenEnds(crossing->alongSecond)) {
        return crossing->point;
    }
    return std::nullopt;
}

std::optional<Vec2> LineIntersectionSimplified(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const auto crossing = CrossLines(a1, a2, b1, b2);
    return crossing ? std::optional(crossing->point) : std::nullopt;
}

float VectorProjectionScalar(Vec2 a, Vec2 b) {
    return glm::length(a) * std::cos(ShortestRotation(GetVectorAngle(a), GetVectorAngle(b)));
}

Vec2 VectorProjectionVector(Vec2 a, Vec2 b) {
    const float length = glm::length(b);
    // A vector without length has no direction, and dividing by its length would fail.
    return length <= 0.00001f ? Vec2{} : b / length * VectorProjectionScalar(a, b);
}

float GetVectorAngle(Vec2 v) {
    return std::atan2(v.y, v.x);
}

float GetAngleDegreesXY(Vec3 from, Vec3 to) {
    return GetVectorAngle(Vec2(to - from)) * 57.29578f;
}

float Mod(float x, float y) {
    // Rounding down, not towards zero, keeps the result on the side of `y`: Mod(-1, 4) is -1 + 4 =
    // 3.
    return x - std::floor(x / y) * y;
}

float ShortestRotation(float from, float to) {
    // The same turn made clockwise, in [-2pi, 0). A difference of pi/2 gives -3pi/2, which is over
    // half a turn and becomes pi/2; a difference of exactly pi stays -pi.
    const float clockwise = Mod(to - from, kDoublePi) - kDoublePi;
    return std::abs(clockwise) > kPi ? kDoublePi - std::abs(clockwise) : clockwise;
}

float ShortestRotationAbs(float from, float to) {
    return std::abs(ShortestRotation(from, to));
}

Rect FromCorners(std::span<const Vec3> corners) {
    if (corners.size() < 4) {
        throw ArgumentOutOfRangeException(Concat("Invalid corners count: ", corners.size()));
    }
    // Two opposite corners are enough: bottom left and top right.
    return Rect::FromMinMax(Vec2(corners[0]), Vec2(corners[2]));
}

Vec2 VectorSumClamped(std::span<const Vec2> addends) {
    Vec2 least = RequireNotEmpty(addends, "addends").front();
    Vec2 greatest = least;
    Vec2 sum{};
    for (const Vec2 addend : addends) {
        sum += addend;
        least = glm::min(least, addend);
        greatest = glm::max(greatest, addend);
    }
    // Addends that agree don't pile up, while opposed ones still cancel: 2 and 3 give 3, but 3 and
    // -1 give 2.
    return glm::clamp(sum, least, greatest);
}

bool IsPointStrictlyInsideRect(Vec2 topLeft, Vec2 bottomRight, Vec2 point) {
    return topLeft.x < point.x && point.x < bottomRight.x && bottomRight.y < point.y && point.y < topLeft.y;
}

}  // namespace calverin
