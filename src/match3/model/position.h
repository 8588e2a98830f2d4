// A cell of the board, and the geometry of cells.
#pragma once

#include <vector>

#include "base/exceptions.h"
#include "base/math.h"

namespace calverin {

/// Columns grow to the right and rows downwards. Cells outside the field are legal values.
struct Position {
    int x = 0;
    int y = 0;

    static constexpr Position zero() { return {0, 0}; }
    static constexpr Position one() { return {1, 1}; }
    static constexpr Position up() { return {0, -1}; }
    static constexpr Position down() { return {0, 1}; }
    static constexpr Position left() { return {-1, 0}; }
    static constexpr Position right() { return {1, 0}; }

    constexpr bool operator==(const Position&) const = default;
    constexpr Position operator+(Position other) const { return {x + other.x, y + other.y}; }
    constexpr Position operator-(Position other) const { return {x - other.x, y - other.y}; }
};

/// Towards zero.
Position ToPosition(Vec2 point);
Position FloorToPosition(Vec2 point);
Position CeilToPosition(Vec2 point);
/// Halves go to the even neighbour.
Position RoundToPosition(Vec2 point);
Vec2 ToVector(Position position);

/// Side by side or one above the other.
bool IsNeighborTo(Position source, Position target);
float Distance(Position source, Position target);

/// The shape of an explosion: a square with its corners cut off.
bool IsInsideRoughCircle(Position position, Position center, int radius);
/// The cells of the field inside the rough circle, without its centre, column by column from the top.
std::vector<Position> GetRadialPositions(Position center, int radius, int fieldWidth, int fieldHeight);

}  // namespace calverin
