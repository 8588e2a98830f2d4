// Four and eight directions in the plane, and the alignments that go with them. Angles run counter-clockwise from the
// positive x axis, with y up.
#pragma once

#include "base/enum.h"
#include "base/math.h"

namespace calverin {

NAMED_ENUM(Direction2D, None, Top, Left, Bottom, Right);
NAMED_ENUM(Direction2D45, None, RightTop, Top, LeftTop, Left, LeftBottom, Bottom, RightBottom, Right);
NAMED_ENUM(HorizontalAlign, None, Left, Center, Right);
NAMED_ENUM(VerticalAlign, None, Top, Middle, Bottom);

struct Align2D {
    HorizontalAlign horizontal = HorizontalAlign::None;
    VerticalAlign vertical = VerticalAlign::None;

    bool operator==(const Align2D&) const = default;
};

constexpr int GetAngleDegrees(Direction2D direction) {
    return ToNumber(direction) * 90 % 360;
}

constexpr int GetAngleDegrees(Direction2D45 direction) {
    return ToNumber(direction) * 45 % 360;
}

Vec3 ToOffset(Direction2D direction, float distance);

Direction2D45 GetOpposite(Direction2D45 direction);

/// The alignment of something that is shifted in that direction; centred for `None`.
Align2D GetAlignByShiftDirection(Direction2D45 direction);

}  // namespace calverin
