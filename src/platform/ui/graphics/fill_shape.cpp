/*
 * Turns a fill into a polygon in three steps: the shape is built as if it grew from the left,
 * turned clockwise by quarters to its origin, and moved from the -1 to 1 square into the unit
 * square.
 */
#include "platform/ui/graphics/fill_shape.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Both shapes start from the left side of a square from -1 to 1, and are then turned to their origin.

std::vector<Vec2> LinearFan(float amount) {
    const float edge = amount * 2 - 1;
    return {{-1, -1}, {-1, 1}, {edge, 1}, {edge, -1}};
}

std::vector<Vec2> RadialFan(float amount, bool clockwise) {
    const auto rimAt = [clockwise](float turns) {
        const float angle = turns * (clockwise ? 2 : -2) * kPi;
        const Vec2 direction{-std::cos(angle), std::sin(angle)};
        // Dividing by the larger coordinate pushes the point from the circle out to the square's
        // rim.
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> fan{{0, 0}, rimAt(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // An amount of 0.5 passes two corners, giving centre, start, two corners and end.
        if (corner < amount) {
            fan.push_back(rimAt(corner));
        }
    }
    fan.push_back(rimAt(amount));
    return fan;
}

}  // namespace

std::vector<Vec2> FillShape(const Fill& fill) {
    if (fill.amount <= 0) {
        return {};
    }
    const float amount = std::min(fill.amount, 1.0f);
    std::vector<Vec2> fan = fill.method == FillMethod::Linear ? LinearFan(amount) : RadialFan(amount, fill.clockwise);
    for (Vec2& point : fan) {
        for (int quarter = 0; quarter < static_cast<int>(fill.origin); ++quarter) {
            // One clockwise quarter: the left middle (-1, 0) becomes the top middle (0, 1).
            point = {point.y, -point.x};
        }
        point = (point + Vec2{1, 1}) / 2.0f;
    }
    return fan;
}

}  // namespace platform
