#include "tutorial/steps/step_layout.h"

namespace calverin {
namespace {

/// -1, 0 or 1 on each axis.
Vec2 SignsOf(Align2D align) {
    const auto sign = [](bool negative, bool positive) { return negative ? -1.0f : positive ? 1.0f : 0.0f; };
    return {sign(align.horizontal == HorizontalAlign::Left, align.horizontal == HorizontalAlign::Right),
            sign(align.vertical == VerticalAlign::Bottom, align.vertical == VerticalAlign::Top)};
}

}  // namespace

Vec2 GetArrowPosition(const Rect& highlight, Direction2D45 direction) {
    return highlight.center() - SignsOf(GetAlignByShiftDirection(direction)) * highlight.size() / 2.0f;
}

TutorialHintPositionData PlaceHintBeside(const Rect& highlight, Direction2D45 side, const Rect& screen) {
    const Vec2 signs = SignsOf(GetAlignByShiftDirection(side));
    Vec2 min = highlight.min();
    Vec2 max = highlight.max();
    for (const int axis : {0, 1}) {
        if (signs[axis] > 0) {
            min[axis] = std::exchange(max[axis], screen.max()[axis]);
        } else if (signs[axis] < 0) {
            max[axis] = std::exchange(min[axis], screen.min()[axis]);
        }
    }
    return {Rect::FromMinMax(min, max), GetAlignByShiftDirection(GetOpposite(side))};
}

Vec2 GetHintOrigin(const TutorialHintPositionData& position, Vec2 size, const Rect& screen) {
    const Rect& area = position.placementArea;
    const Vec2 center = area.center() + SignsOf(position.align) * (area.size() - size) / 2.0f;
    // A panel larger than the screen keeps its lower left corner on it.
    const Vec2 lowest = screen.min() + size / 2.0f;
    const Vec2 highest = glm::max(screen.max() - size / 2.0f, lowest);
    const Vec2 onScreen{std::clamp(center.x, lowest.x, highest.x), std::clamp(center.y, lowest.y, highest.y)};
    return {onScreen.x - size.x / 2, onScreen.y};
}

}  // namespace calverin
