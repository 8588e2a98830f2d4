#include "tutorial/steps/step_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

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

namespace {

/// The middle of the panel, within `screen`, clear of `rects`, on each axis where it was aligned or against an edge of
/// a rectangle or of the screen, nearest to where it was aligned; nothing where there is no such place.
std::optional<Vec2> NearestClear(Vec2 aligned, Vec2 size, const Rect& screen, std::span<const Rect> rects) {
    // A panel larger than the screen keeps its lower left corner on it.
    const Vec2 lowest = screen.min() + size / 2.0f;
    const Vec2 highest = glm::max(screen.max() - size / 2.0f, lowest);
    const auto onScreen = [&](Vec2 center) { return glm::clamp(center, lowest, highest); };
    // A panel set against an edge only touches it, though the sums that put it there may round it a little over. One
    // moved off a rectangle therefore stands that much beyond its edge, so that it leaves the rectangle uncovered
    // however their places are measured.
    const Vec2 slack((size.x + size.y) * 1e-4f);
    const Vec2 reach = (size + slack) / 2.0f;
    const Vec2 center = onScreen(aligned);
    const auto isClear = [&](Vec2 candidate) {
        const Rect panel = Rect::FromCenter(candidate, size - slack);
        return std::none_of(rects.begin(), rects.end(), [&](const Rect& rect) { return rect.Overlaps(panel); });
    };
    if (isClear(center)) {
        return center;
    }
    std::vector<float> xs{center.x, lowest.x, highest.x};
    std::vector<float> ys{center.y, lowest.y, highest.y};
    for (const Rect& rect : rects) {
        xs.insert(xs.end(), {rect.x - reach.x, rect.xMax() + reach.x});
        ys.insert(ys.end(), {rect.y - reach.y, rect.yMax() + reach.y});
    }
    std::optional<Vec2> nearest;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 candidate = onScreen({x, y});
            if ((!nearest || glm::distance(candidate, center) < glm::distance(*nearest, center)) &&
                isClear(candidate)) {
                nearest = candidate;
            }
        }
    }
    return nearest;
}

Vec2 AlignedInArea(const TutorialHintPositionData& position, Vec2 size) {
    const Rect& area = position.placementArea;
    return area.center() + SignsOf(position.align) * (area.size() - size) / 2.0f;
}

Rect WithinMargin(const Rect& screen, float margin) {
    return Rect::FromMinMax(screen.min() + margin, glm::max(screen.max() - margin, screen.min() + margin));
}

/// The middle of the left edge of a panel whose middle is `center`.
Vec2 LeftMiddle(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y};
}

}  // namespace

std::optional<Vec2> GetHintOriginOffTheBoard(const TutorialHintPositionData& position, Vec2 size, const Rect& screen,
                                             std::span<const Rect> keepClear, std::span<const Rect> preferClear,
                                             float margin, std::span<const Rect> boardCells) {
    if (boardCells.empty()) {
        return std::nullopt;
    }
    const Vec2 aligned = AlignedInArea(position, size);
    const Rect inset = WithinMargin(screen, margin);
    std::vector<Rect> all(keepClear.begin(), keepClear.end());
    all.insert(all.end(), preferClear.begin(), preferClear.end());
    all.insert(all.end(), boardCells.begin(), boardCells.end());
    // The margin gives way first at the top and the left, which the continue arrow at the panel's lower right corner
    // does not reach past.
    const Rect bottomRightMargin = Rect::FromMinMax({screen.x, inset.y}, {inset.xMax(), screen.yMax()});
    for (const Rect& within : {inset, bottomRightMargin}) {
        if (const std::optional<Vec2> placed = NearestClear(aligned, size, within, all)) {
            return LeftMiddle(*placed, size);
        }
    }
    return std::nullopt;
}

Vec2 GetHintOrigin(const TutorialHintPositionData& position, Vec2 size, const Rect& screen,
                   std::span<const Rect> keepClear, std::span<const Rect> preferClear, float margin,
                   std::span<const Rect> boardCells) {
    // Off the board's cells first; then the board's cells give way, where there is no room beside them; then the
    // margin, where keeping it leaves no room; then what it would rather not cover.
    if (const std::optional<Vec2> placed =
            GetHintOriginOffTheBoard(position, size, screen, keepClear, preferClear, margin, boardCells)) {
        return *placed;
    }
    const Vec2 aligned = AlignedInArea(position, size);
    const Rect inset = WithinMargin(screen, margin);
    std::vector<Rect> explained(keepClear.begin(), keepClear.end());
    explained.insert(explained.end(), preferClear.begin(), preferClear.end());
    const auto origin = [&](Vec2 center) { return LeftMiddle(center, size); };
    for (const std::span<const Rect> rects : {std::span<const Rect>(explained), keepClear}) {
        for (const Rect& within : {inset, screen}) {
            if (const std::optional<Vec2> placed = NearestClear(aligned, size, within, rects)) {
                return origin(*placed);
            }
        }
    }
    const Vec2 lowest = screen.min() + size / 2.0f;
    return origin(glm::clamp(aligned, lowest, glm::max(screen.max() - size / 2.0f, lowest)));
}

}  // namespace calverin
