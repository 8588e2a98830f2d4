/*
 * Converts between points and board cells, and finds the cells that a rough circle of a given
 * radius covers within the field.
 */
#include "match3/model/position.h"

#include <algorithm>
#include <cmath>

namespace calverin {

// The cast drops the fraction, so -0.5 becomes 0, where `FloorToPosition` gives -1. The value must
// fit an `int`, or the cast is undefined.
Position ToPosition(Vec2 point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

Position FloorToPosition(Vec2 point) {
    return ToPosition({std::floor(point.x), std::floor(point.y)});
}

Position CeilToPosition(Vec2 point) {
    return ToPosition({std::ceil(point.x), std::ceil(point.y)});
}

Position RoundToPosition(Vec2 point) {
    return ToPosition({std::nearbyint(point.x), std::nearbyint(point.y)});
}

Vec2 ToVector(Position position) {
    return {static_cast<float>(position.x), static_cast<float>(position.y)};
}

bool IsNeighborTo(Position source, Position target) {
    return std::abs(source.x - target.x) + std::abs(source.y - target.y) == 1;
}

float Distance(Position source, Position target) {
    const Vec2 offset = ToVector(source - target);
    return std::sqrt(offset.y * offset.y + offset.x * offset.x);
}

bool IsInsideRoughCircle(Position position, Position center, int radius) {
    const int dx = std::abs(position.x - center.x);
    const int dy = std::abs(position.y - center.y);
    // The sum trims the corners: with radius 2, offset (2, 1) sums to 3 and is in, while (2, 2)
    // sums to 4 and is out. With radius 1 the limit is 2, so the full 3 by 3 square stays.
    return dx <= radius && dy <= radius && dx + dy <= radius + 1;
}

std::vector<Position> GetRadialPositions(Position center, int radius, int fieldWidth, int fieldHeight) {
    std::vector<Position> positions;
    // The bounds are clamped to the field first: in a field of 2 by 2 or more, centre (0, 0) with
    // radius 1 yields (0, 1), (1, 0) and (1, 1).
    for (int x = std::max(center.x - radius, 0); x <= std::min(center.x + radius, fieldWidth - 1); ++x) {
        for (int y = std::max(center.y - radius, 0); y <= std::min(center.y + radius, fieldHeight - 1); ++y) {
            const Position cell{x, y};
            if (cell != center && IsInsideRoughCircle(cell, center, radius)) {
                positions.push_back(cell);
            }
        }
    }
    return positions;
}

}  // namespace calverin
