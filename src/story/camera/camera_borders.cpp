#include "story/camera/camera_borders.h"

#include <algorithm>

#include "presentation/scene/camera/camera_behaviour.h"
#include "support/geometry.h"

namespace calverin {
namespace {

struct Intersection {
    Vec2 corner;
    Vec2 borderStart;
    Vec2 borderEnd;
    Vec2 position;
    float distance;

    Vec2 shift() const { return position - corner; }
};

/// Calls `crossed` (the diagonal's ends, the border's ends and where they cross) for each crossing of a diagonal of the
/// view with a side of the borders, until it returns false; whether the view crosses the borders at all.
template <typename Crossed>
bool WalkCrossings(std::span<const Vec2> borders, Vec2 centre, Vec2 halfExtents, Crossed&& crossed) {
    bool found = false;
    for (std::size_t index = 0; index < borders.size(); ++index) {
        const Vec2 start = borders[index];
        const Vec2 end = borders[(index + 1) % borders.size()];
        for (const Vec2 reach : {halfExtents, Vec2(halfExtents.x, -halfExtents.y)}) {
            const Vec2 left = centre - reach;
            const Vec2 right = centre + reach;
            if (const std::optional<Vec2> crossing = LineSegmentsIntersectionSimplified(left, right, start, end)) {
                found = true;
                if (!crossed(left, right, start, end, *crossing)) {
                    return true;
                }
            }
        }
    }
    return found;
}

std::vector<Intersection> CrossDiagonals(std::span<const Vec2> borders, Vec2 centre, Vec2 halfExtents) {
    std::vector<Intersection> intersections;
    WalkCrossings(borders, centre, halfExtents, [&](Vec2 left, Vec2 right, Vec2 start, Vec2 end, Vec2 crossing) {
        const Vec2 corner = glm::distance(crossing, left) < glm::distance(crossing, right) ? left : right;
        intersections.push_back({corner, start, end, crossing, glm::distance(crossing, corner)});
        return true;
    });
    return intersections;
}

/// Whether a diagonal of the view crosses the borders: what `CrossDiagonals` finds anything for, without gathering it.
bool CrossesBorders(std::span<const Vec2> borders, Vec2 centre, Vec2 halfExtents) {
    return WalkCrossings(borders, centre, halfExtents, [](Vec2, Vec2, Vec2, Vec2, Vec2) { return false; });
}

/// Slides the deeper corner along the side of the view that leads away from the other, if that side meets its border.
Vec2 ShiftForTwo(const Intersection& far, const Intersection& near, Vec2 centre) {
    const Vec2 reach = far.corner - centre;
    const bool isOnRisingDiagonal = reach.x * reach.y > 0;
    const Vec2 half = glm::abs(reach);
    const Vec2 leftOfOtherDiagonal = isOnRisingDiagonal ? Vec2(-half.x, half.y) : -half;
    const bool isNearThere = glm::sign(near.corner - centre) == glm::sign(leftOfOtherDiagonal);
    const Vec2 adjacent = centre + (isNearThere ? -leftOfOtherDiagonal : leftOfOtherDiagonal);
    return LineSegmentsIntersectionSimplified(far.corner, adjacent, far.borderStart, far.borderEnd)
               .value_or(far.position) -
           far.corner;
}

float ShiftAlong(int axis, const std::vector<Intersection>& intersections, Vec2 centre) {
    const auto nearer = [&](const Intersection& a, const Intersection& b) {
        return std::abs(a.position[axis] - centre[axis]) < std::abs(b.position[axis] - centre[axis]);
    };
    return std::min_element(intersections.begin(), intersections.end(), nearer)->shift()[axis];
}

using ViewCorners = std::array<Vec2, 4>;

bool CrossesView(const ViewCorners& corners, Vec2 start, Vec2 end) {
    Vec2 previous = corners.back();
    return std::any_of(corners.begin(), corners.end(), [&](Vec2 corner) {
        return LineSegmentsIntersectionSimplified(corner, std::exchange(previous, corner), start, end).has_value();
    });
}

/// The least vector that satisfies both pushes.
Vec2 CombineTwoPushes(Vec2 a, Vec2 b) {
    if (VectorProjectionScalar(a, b) > glm::length(b)) {
        return a;
    }
    if (VectorProjectionScalar(b, a) > glm::length(a)) {
        return b;
    }
    return LineIntersectionSimplified(a, a + Vec2(-a.y, a.x), b, b + Vec2(-b.y, b.x)).value_or(Vec2(0));
}

/// Of several, the two that differ most in direction count.
Vec2 CombinePushes(const std::vector<Vec2>& pushes) {
    if (pushes.size() == 1) {
        return pushes.front();
    }
    std::pair<Vec2, Vec2> widest{pushes[0], pushes[1]};
    float widestAngle = 0;
    for (std::size_t later = 1; later < pushes.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const float angle = ShortestRotationAbs(GetVectorAngle(pushes[later]), GetVectorAngle(pushes[earlier]));
            if (angle > widestAngle) {
                widestAngle = angle;
                widest = {pushes[later], pushes[earlier]};
            }
        }
    }
    return CombineTwoPushes(widest.first, widest.second);
}

}  // namespace

Vec2 LocationCameraHelper::HalfExtents(const ICamera& camera, float size) {
    return HalfExtents(camera.aspect(), size);
}

float LocationCameraHelper::NarrowScale(float aspect) {
    constexpr float kHeldAspect = 16.0f / 9;
    constexpr float kTallestGrownAspect = 4.0f / 3;
    return aspect > 0 && aspect < kHeldAspect ? kHeldAspect / std::max(aspect, kTallestGrownAspect) : 1;
}

Vec2 LocationCameraHelper::HalfExtents(float aspect, float size) {
    return {size * aspect, size / NarrowScale(aspect)};
}

std::optional<LocationCameraHelper::BorderCrossing> LocationCameraHelper::CheckBorders(std::span<const Vec2> borders,
                                                                                       Vec2 centre, Vec2 halfExtents) {
    const std::vector<Intersection> found = CrossDiagonals(borders, centre, halfExtents);
    if (found.empty()) {
        return {};
    }
    const auto deepest = std::max_element(found.begin(), found.end(), [](const Intersection& a, const Intersection& b) {
        return a.distance < b.distance;
    });
    switch (found.size()) {
        case 1:
            return BorderCrossing{deepest->shift(), deepest->distance};
        case 2:
            return BorderCrossing{
                ShiftForTwo(*deepest, deepest == found.begin() ? found.back() : found.front(), centre),
                deepest->distance};
        default:
            return BorderCrossing{{ShiftAlong(0, found, centre), ShiftAlong(1, found, centre)}, deepest->distance};
    }
}

namespace {

/// Where the view goes, none where it stays; `clear` where the borders are known not to cross it there.
struct Moved {
    std::optional<Vec2> position;
    bool clear = false;
};

Moved MoveInsideFrom(const VisibleArea& area, std::span<const Vec2> borders, Vec2 centre, Vec2 halfExtents) {
    const std::optional<LocationCameraHelper::BorderCrossing> crossing =
        LocationCameraHelper::CheckBorders(borders, centre, halfExtents);
    if (!crossing) {
        return {{}, true};
    }
    const Vec2 shifted = centre + crossing->shift;
    if (!CrossesBorders(borders, shifted, halfExtents)) {
        return {shifted, true};
    }
    const VisibleArea::Fit fit = area.FindPosition(centre, centre, halfExtents);
    if (!fit.isInside) {
        return {shifted};
    }
    // The pushes overshoot a little: the view goes back towards where it was sent until it meets the border.
    constexpr int kHalvings = 24;
    Vec2 inside = fit.position;
    Vec2 outside = centre;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const Vec2 middle = (inside + outside) / 2.0f;
        (CrossesBorders(borders, middle, halfExtents) ? outside : inside) = middle;
    }
    return {inside};
}

Moved MoveInsideOf(const VisibleArea& area, std::span<const Vec2> borders, Vec2 target, Vec2 halfExtents) {
    const Moved moved = MoveInsideFrom(area, borders, target, halfExtents);
    if (area.Contains(moved.position.value_or(target))) {
        return moved;
    }
    // A view that lies wholly beyond the borders crosses none, and the crossings of one that lies mostly beyond them
    // can shift it further out: such a view starts again from just inside the border, on its way to the middle.
    const Vec2 start = area.WayIn(target);
    const Moved again = MoveInsideFrom(area, borders, start, halfExtents);
    return {again.position.value_or(start), again.clear};
}

}  // namespace

std::optional<Vec2> LocationCameraHelper::MoveInside(std::span<const Vec2> borders, Vec2 target, Vec2 halfExtents) {
    return MoveInsideOf(VisibleArea(borders), borders, target, halfExtents).position;
}

std::optional<Vec2> LocationCameraHelper::StandInside(std::span<const Vec2> borders, Vec2 target, float aspect,
                                                      float size) {
    return StandInside(VisibleArea(borders), borders, target, aspect, size);
}

std::optional<Vec2> LocationCameraHelper::StandInside(const VisibleArea& area, std::span<const Vec2> borders,
                                                      Vec2 target, float aspect, float size) {
    const Vec2 held = HalfExtents(aspect, size);
    const Moved moved = MoveInsideOf(area, borders, target, held);
    const Vec2 inside = moved.position.value_or(target);
    // A view that crosses no border may still lie wholly beyond them, where the crossings of a view too large for the
    // room have shifted it.
    if (!area.Contains(inside) || (!moved.clear && CrossesBorders(borders, inside, held))) {
        return {};
    }
    return inside;
}

VisibleArea::VisibleArea(std::span<const Vec2> polygon) {
    for (const Vec2 point : polygon) {
        _centre += point / static_cast<float>(polygon.size());
    }
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 start = polygon[index];
        const Vec2 end = polygon[(index + polygon.size() - 1) % polygon.size()];
        if (start != end) {
            const Vec2 normal = glm::normalize(Vec2(start.y - end.y, end.x - start.x));
            _segments.push_back({start, end, glm::dot(normal, _centre - start) > 0 ? -normal : normal});
        }
    }
}

VisibleArea::Fit VisibleArea::FindPosition(Vec2 from, Vec2 to, Vec2 halfExtents) const {
    constexpr float kLongestStepShare = 0.95f;
    constexpr int kMaxPasses = 6;
    // A push goes a little too far, so that the view comes clear; a repeated one is damped, so that it cannot swing.
    constexpr float kOvershoot = 1.01f;
    constexpr float kDamping = 0.9f;

    const float longestStep = kLongestStepShare * std::min(halfExtents.x, halfExtents.y);
    Vec2 position = glm::distance(from, to) > longestStep ? from + glm::normalize(to - from) * longestStep : to;
    const Vec2 falling{halfExtents.x, -halfExtents.y};
    const BorderSegment* lastSingleSegment = nullptr;

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const ViewCorners corners = {position - halfExtents, position + falling, position + halfExtents,
                                     position - falling};
        std::vector<const BorderSegment*> crossed;
        std::vector<Vec2> pushes;
        for (const BorderSegment& segment : _segments) {
            if (!CrossesView(corners, segment.start, segment.end)) {
                continue;
            }
            crossed.push_back(&segment);
            float depth = 0;
            for (const Vec2 corner : corners) {
                depth = std::max(depth, glm::dot(corner - segment.start, segment.outwardNormal));
            }
            if (depth > 0) {
                pushes.push_back(-segment.outwardNormal * depth);
            }
        }
        if (pushes.empty()) {
            return {position, true};
        }
        float factor = kOvershoot;
        if (crossed.size() == 1 && !lastSingleSegment) {
            lastSingleSegment = crossed.front();
        } else if (crossed.size() == 1 && lastSingleSegment == crossed.front()) {
            lastSingleSegment = nullptr;
            factor *= kDamping;
        }
        position += CombinePushes(pushes) * factor;
    }
    return {position, false};
}

Vec2 VisibleArea::WayIn(Vec2 point) const {
    // The way enters the area where it last crosses the line of a side that it starts on the outer side of. A view put
    // on the border itself would have its diagonals meet it at their middles, which leans neither way.
    constexpr float kStepInside = 0.01f;
    std::optional<float> entry;
    for (const BorderSegment& segment : _segments) {
        const float from = glm::dot(point - segment.start, segment.outwardNormal);
        const float to = glm::dot(_centre - segment.start, segment.outwardNormal);
        if (from >= 0 && to < 0) {
            entry = std::max(entry.value_or(0.0f), from / (from - to));
        }
    }
    if (!entry) {
        return point;
    }
    const Vec2 crossing = point + (_centre - point) * *entry;
    return crossing + glm::normalize(_centre - crossing) * kStepInside;
}

bool VisibleArea::Contains(Vec2 point) const {
    return std::none_of(_segments.begin(), _segments.end(), [&](const BorderSegment& segment) {
        return glm::dot(point - segment.start, segment.outwardNormal) > 0;
    });
}

bool VisibleArea::IsOutside(Vec2 point) const {
    return std::any_of(_segments.begin(), _segments.end(), [&](const BorderSegment& segment) {
        return LineSegmentsIntersectionSimplified(point, _centre, segment.start, segment.end).has_value();
    });
}

}  // namespace calverin
