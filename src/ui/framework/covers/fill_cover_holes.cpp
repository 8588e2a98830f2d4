/*
 * Turns a list of screen rectangles into shader entries whose outlines join where holes touch. For
 * each hole the builder visits its neighbours, squares the corners that lie against them, and adds
 * an inverse corner where a neighbour runs on past the hole and leaves an angle. Holes and inverse
 * corners share one fixed number of entries. Holes reserve theirs first, and inverse corners use
 * what remains.
 */
#include "ui/framework/covers/fill_cover_holes.h"

#include "base/format.h"
#include "core/log.h"

namespace calverin {
namespace {

constexpr float kEqualsWithin = 0.001f;
constexpr float kRadiusTolerance = 0.0001f;

/// -1 or 1 along each axis.
using Corner = Vec2i;

bool IsSameEdge(float a, float b) {
    return std::abs(a - b) < kEqualsWithin;
}

float EdgeOf(const Rect& rect, int axis, int side) {
    return side < 0 ? rect.min()[axis] : rect.max()[axis];
}

bool OverlapAlong(const Rect& a, const Rect& b, int axis) {
    // Rectangles that merely touch do not overlap: spans 0 to 10 and 10 to 20 give 0, which is
    // below the tolerance.
    return a.max()[axis] - b.min()[axis] >= kEqualsWithin && b.max()[axis] - a.min()[axis] >= kEqualsWithin;
}

int FlagIndex(Corner corner) {
    // Gives 0 for bottom left, 1 for bottom right, 2 for top left and 3 for top right, the order
    // in which the corner flags are stored.
    return (corner.x > 0 ? 1 : 0) + (corner.y > 0 ? 2 : 0);
}

Vec4 AsVector(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

std::string VectorText(const Vec4& v) {
    return Concat("(", v.x, ", ", v.y, ", ", v.z, ", ", v.w, ")");
}

std::string VectorsText(const std::vector<Vec4>& vectors) {
    std::vector<std::string> texts;
    for (const Vec4& vector : vectors) {
        texts.push_back(VectorText(vector));
    }
    return "[" + Join(texts, ", ") + "]";
}

class OutlineBuilder {
public:
    // With a capacity of 20 and 18 holes, 2 entries are left for inverse corners. The members are
    // initialised in the order of their declaration, so `_drawn` must stay declared before
    // `_roomForCorners`.
    OutlineBuilder(std::span<const FillCoverHole> holes, std::size_t capacity)
        : _all(holes),
          _drawn(holes.first(std::min(holes.size(), capacity))),
          _roomForCorners(capacity - _drawn.size()),
          _data(capacity) {}

    // Moves the data out, so a builder serves once.
    FillCoverMaterialData Build() && {
        for (const FillCoverHole& hole : _drawn) {
            Vec4 rounded(1);
            for (const FillCoverHole& other : _drawn) {
                // A hole also meets itself here. That changes nothing as long as its opposite
                // edges are further apart than the tolerance.
                JoinTo(other.hole, hole, rounded);
            }
            AddHole4Mat(hole.hole, hole.cornerRadius, false, rounded);
        }
        return std::move(_data);
    }

private:
    /// Squares the corners of `hole` that lie against `other`.
    void JoinTo(const Rect& other, const FillCoverHole& hole, Vec4& rounded) {
        const Rect& rect = hole.hole;
        // Neighbours sharing a horizontal edge overlap along x, those sharing a vertical one along
        // y. Holes that overlap properly on both axes find no shared edge below and stay rounded.
        const int along = OverlapAlong(rect, other, 0) ? 0 : 1;
        const int across = 1 - along;
        if (!OverlapAlong(rect, other, along)) {
            return;
        }
        for (const int facing : {-1, 1}) {
            if (!IsSameEdge(EdgeOf(rect, across, facing), EdgeOf(other, across, -facing))) {
                continue;
            }
            for (const int end : {-1, 1}) {
                Corner corner{};
                corner[along] = end;
                corner[across] = facing;
                // How far the neighbour reaches beyond this hole at that end. For a hole with x
                // from 0 to 100 and a neighbour above it from 0 to 200, it is 0 at the left and
                // 100 at the right, so both top corners are squared. A negative value means that
                // the neighbour stops short, and the corner stays round.
                const float overhang = static_cast<float>(end) * (EdgeOf(other, along, end) - EdgeOf(rect, along, end));
                if (overhang > -kEqualsWithin) {
                    rounded[FlagIndex(corner)] = 0;
                }
                // The curve needs a step longer than the radius; on a shorter one the corner is
                // squared and the angle stays sharp.
                if (overhang > hole.cornerRadius) {
                    RoundAngleAt(hole, corner, along);
                }
            }
            return;
        }
    }

    /// The angle lies beside the hole's corner, on the edge that the neighbour continues `along` an axis.
    void RoundAngleAt(const FillCoverHole& hole, Corner corner, int along) {
        const float radius = hole.cornerRadius;
        Corner towardsAngle = corner;
        towardsAngle[along] = -corner[along];
        const Vec2 apex(EdgeOf(hole.hole, 0, corner.x), EdgeOf(hole.hole, 1, corner.y));
        // The centre lies one radius out from the angle, in the free space. For a hole ending at x
        // 100 and y 50 with radius 16, whose neighbour above runs on to the right, it is (116,
        // 34). The square then spans 100 to 132 by 18 to 50, and its top left corner is the angle.
        const Vec2 center = apex - Vec2(towardsAngle) * radius;
        // Another hole at that place fills the angle, so there is nothing to round.
        if (_roomForCorners == 0 || HasHoleAt(center)) {
            return;
        }
        --_roomForCorners;
        Vec4 flags(0);
        flags[FlagIndex(towardsAngle)] = 1;
        AddHole4Mat(Rect::FromCenter(center, Vec2(2 * radius)), radius, true, flags);
    }

    bool HasHoleAt(Vec2 point) const {
        return std::any_of(_all.begin(), _all.end(), [&](const FillCoverHole& each) {
            // Points on the left or bottom edge count as outside.
            return point.x > each.hole.x && point.y > each.hole.y && each.hole.Contains(point);
        });
    }

    void AddHole4Mat(const Rect& rect, float radius, bool isInverse, const Vec4& flags) {
        // Two radii must fit into the shorter side: a hole of 40 by 20 allows 10. An inverse
        // corner's square is exactly two radii wide, so the tolerance keeps rounding errors from
        // raising the warning.
        const float limit = std::min(rect.width, rect.height) / 2;
        if (radius - limit > kRadiusTolerance) {
            ULog::Warn(Concat("Radius is too big. Radius: ", radius, ", hole: ", VectorText(AsVector(rect)),
                              ". Truncated to ", limit));
        }
        _data.Add(AsVector(rect), {isInverse ? 1 : 0, std::min(radius, limit), 0, 0}, flags);
    }

    std::span<const FillCoverHole> _all;
    std::span<const FillCoverHole> _drawn;
    std::size_t _roomForCorners;
    FillCoverMaterialData _data;
};

}  // namespace

FillCoverHole::FillCoverHole(const Rect& rect, bool isBlockRaycasts, float cornerRadius, const Rect& hole)
    : rect(rect), isBlockRaycasts(isBlockRaycasts), cornerRadius(cornerRadius), hole(hole) {
    // Written as a negation so that NaN is refused too. `hole` is not checked, as it may be empty
    // until there is a camera.
    if (!(rect.width > 0 && rect.height > 0)) {
        throw ArgumentOutOfRangeException("rect", "Invalid hole rect");
    }
}

std::string FillCoverHole::ToString() const {
    return Concat("FillCoverHole{rect=", VectorText(AsVector(rect)), ", isBlockRaycasts=", isBlockRaycasts,
                  ", cornerRadius=", cornerRadius, ", hole=", VectorText(AsVector(hole)), "}");
}

// The other two arrays are copies of `holes`, which must therefore stay declared first.
FillCoverMaterialData::FillCoverMaterialData(std::size_t capacity)
    : holes(capacity, Vec4(0)), inverseAndRadius(holes), corners(holes) {}

void FillCoverMaterialData::Add(const Vec4& hole, const Vec4& inverseAndItsRadius, const Vec4& cornerFlags) {
    // `at` throws when the arrays are full, before the count has changed.
    holes.at(count) = hole;
    inverseAndRadius.at(count) = inverseAndItsRadius;
    corners.at(count) = cornerFlags;
    ++count;
}

std::string FillCoverMaterialData::ToString() const {
    return Concat("FillCoverMaterialData{holes=", VectorsText(holes),
                  ", inverseAndRadius=", VectorsText(inverseAndRadius), ", corners=", VectorsText(corners), ", }");
}

FillCoverMaterialData GenerateMaterialData(std::span<const FillCoverHole> holes, std::size_t capacity) {
    if (holes.size() > capacity) {
        ULog::Warn(Concat("Sprite has ", holes.size(), " holes, truncate to ", capacity));
    }
    return OutlineBuilder(holes, capacity).Build();
}

}  // namespace calverin
