/*
 * Turns directions into offsets, opposites and alignments; the last two depend on the numeric
 * order of the eight directions.
 */
#include "support/direction.h"

namespace calverin {

Vec3 ToOffset(Direction2D direction, float distance) {
    switch (direction) {
        case Direction2D::Top:
            return {0, distance, 0};
        case Direction2D::Left:
            return {-distance, 0, 0};
        case Direction2D::Bottom:
            return {0, -distance, 0};
        case Direction2D::Right:
            return {distance, 0, 0};
        default:
            return {0, 0, 0};
    }
}

Direction2D45 GetOpposite(Direction2D45 direction) {
    if (direction == Direction2D45::None || !IsDefined(direction)) {
        return Direction2D45::None;
    }
    // Numbers 1 to 8 run counter-clockwise, so the opposite is four steps away: `LeftTop` 3 gives
    // 7, `RightBottom`, and `Right` 8 gives 4, `Left`.
    const int number = ToNumber(direction);
    return static_cast<Direction2D45>(number > 4 ? number - 4 : number + 4);
}

Align2D GetAlignByShiftDirection(Direction2D45 direction) {
    using H = HorizontalAlign;
    using V = VerticalAlign;
    // Indexed by the direction's number, with `None` at 0.
    static constexpr Align2D byDirection[] = {
        {H::Center, V::Middle}, {H::Right, V::Top},    {H::Center, V::Top},
        {H::Left, V::Top},      {H::Left, V::Middle},  {H::Left, V::Bottom},
        {H::Center, V::Bottom}, {H::Right, V::Bottom}, {H::Right, V::Middle},
    };
    return IsDefined(direction) ? byDirection[ToNumber(direction)] : Align2D{};
}

}  // namespace calverin
