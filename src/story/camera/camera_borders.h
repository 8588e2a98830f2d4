// The geometry that keeps a camera's view inside a polygon. A view is given by its centre and its half extents.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/math.h"
#include "base/object.h"

namespace calverin {

class ICamera;
class VisibleArea;

namespace LocationCameraHelper {

/// How much a location's sizes grow on a screen of this aspect, width over height: on one narrower than 16:9, so far
/// that it sees the width that a 16:9 one sees, and more height; on one taller than 4:3, such as a phone held upright,
/// no further than on a 4:3 one, so that it sees the height of a 4:3 view, and less of the width, rather than the
/// night above and below the room. 1 on a 16:9 screen or a wider one.
float NarrowScale(float aspect);

/// Half the width and height of the view that the borders hold at an orthographic size. Of a screen narrower than
/// 16:9 they hold the whole width and the height of the 16:9 view of the size that `NarrowScale` grew, and it sees
/// beyond them above and below: a location's borders are drawn round 16:9 views, and the narrower screen, which sees
/// a taller view at a greater size, stands where a 16:9 screen would.
Vec2 HalfExtents(const ICamera& camera, float size);
/// The same for a camera that draws at that aspect, width over height.
Vec2 HalfExtents(float aspect, float size);

struct BorderCrossing {
    /// What brings the view back inside.
    Vec2 shift;
    /// How far the corner that sticks out most does so, along its diagonal.
    float depth;
};

/// For scripted moves: tests the diagonals of the view against the borders. Empty when they cross none.
std::optional<BorderCrossing> CheckBorders(std::span<const Vec2> borders, Vec2 centre, Vec2 halfExtents);

/// Where a view that would cross the borders, or lie beyond them, must stand instead; empty when it lies inside. The
/// shift of the crossings alone can leave a view across a border, or take it further out, where it reaches over a
/// corner of the borders and its diagonals cross two sides: it is then pushed in as free movement pushes it.
std::optional<Vec2> MoveInside(std::span<const Vec2> borders, Vec2 target, Vec2 halfExtents);

/// Where a view of the aspect and orthographic size, sent there, comes to stand inside the borders; none where it
/// cannot fit them. The borders are convex, as every location's are: a view whose centre lies outside them stands
/// nowhere.
std::optional<Vec2> StandInside(std::span<const Vec2> borders, Vec2 target, float aspect, float size);
/// The same, for many views within one set of borders: `area` is that of `borders`.
std::optional<Vec2> StandInside(const VisibleArea& area, std::span<const Vec2> borders, Vec2 target, float aspect,
                                float size);

}  // namespace LocationCameraHelper

/// For free movement: pushes a view off the borders that its sides cross.
class VisibleArea {
public:
    struct Fit {
        Vec2 position;
        bool isInside;
    };

    explicit VisibleArea(std::span<const Vec2> polygon);

    /// The step is held to less than half the view, so that the view cannot jump over a border.
    Fit FindPosition(Vec2 from, Vec2 to, Vec2 halfExtents) const;
    /// Whether a border lies between the point and the middle of the area.
    bool IsOutside(Vec2 point) const;
    /// Of a convex area: whether the point lies within it or on its border.
    bool Contains(Vec2 point) const;
    /// Of a convex area: just inside where the way from a point outside, or on the border, to the middle of the area
    /// enters it; the point itself when it lies within.
    Vec2 WayIn(Vec2 point) const;

private:
    struct BorderSegment {
        Vec2 start;
        Vec2 end;
        Vec2 outwardNormal;
    };

    std::vector<BorderSegment> _segments;
    Vec2 _centre{0};
};

}  // namespace calverin
