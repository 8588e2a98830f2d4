// A cell of the board, and the geometry of cells.
#pragma once

#include <cstdint>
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
    /// Wrap around, as 32-bit sums do, so that no cell that a level file names makes them undefined.
    constexpr Position operator+(Position other) const {
        return {Wrap(Bits(x) + Bits(other.x)), Wrap(Bits(y) + Bits(other.y))};
    }
    constexpr Position operator-(Position other) const {
        return {Wrap(Bits(x) - Bits(other.x)), Wrap(Bits(y) - Bits(other.y))};
    }

private:
    static constexpr std::uint32_t Bits(int value) { return static_cast<std::uint32_t>(value); }
    static constexpr int Wrap(std::uint32_t bits) { return static_cast<int>(bits); }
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
