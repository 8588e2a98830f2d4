/*
 * Checks the geometry of Bezier curves and the storage of tile layers on plain objects, without an
 * engine or a scene. The curves are straight lines, so the expected points can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "presentation/scene/bezier/bezier_path.h"
#include "presentation/scene/tiles/tile_layer.h"

namespace calverin {
namespace {

// Each position serves as all three vectors of its point, which leaves the segments nothing to
// bend towards.
Ref<BezierCurve> StraightThrough(std::initializer_list<Vec3> positions) {
    std::vector<BezierPoint> points;
    for (const Vec3& position : positions) {
        points.emplace_back(position, position, position);
    }
    return Make<BezierCurve>(points);
}

TEST(Bezier, SegmentsShareTheTimeByTheirLengths) {
    const auto curve = StraightThrough({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
    EXPECT_NEAR(curve->GetApproximateLength(), 4, 1e-4f);
    // The segments are 3 and 1 long, so the corner lies at 3/4 of the time. 0.875 is halfway up
    // the second segment: y is 0.5 and the heading 90 degrees.
    EXPECT_NEAR(glm::distance(curve->GetPoint(0.75f), Vec3(3, 0, 0)), 0, 1e-4f);
    const auto [position, rotation] = curve->GetPointAndRotation2D(0.875f);
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 90, 0.01f);
}

TEST(Bezier, ACurveWithoutWidthOrLengthStaysFinite) {
    const auto upright = StraightThrough({{1, 0, 0}, {1, 1, 0}, {1, 2, 0}});
    // The end rises by the full 10, from 2 to 12, and the middle point by half of it, from 1 to 6.
    upright->DeltaYCoeff(10);
    EXPECT_EQ(upright->GetPointPositionAt(1), Vec3(1, 6, 0));
    EXPECT_EQ(upright->endPosition(), Vec3(1, 12, 0));
    EXPECT_EQ(StraightThrough({Vec3(0), Vec3(0)})->GetPoint(0.5f), Vec3(0));
}

TEST(TileLayers, KeepTheirTilesAndFlipsThroughAResize) {
    TileLayer layer(3, 2);
    layer.SetTileValue(1, 1, {5, true, true});
    layer.SetTileValue(0, 1, {999});
    // From 3 by 2 to 2 by 4: column 2 goes and rows 2 and 3 arrive empty. Column 2 is then out of
    // range.
    layer.Resize(2, 4);
    EXPECT_EQ(layer.GetTileValue(1, 1), (TileValue{5, true, true}));
    EXPECT_EQ(layer.GetTileValue(0, 1), TileValue{999});
    EXPECT_EQ(layer.GetTileValue(1, 3), TileValue{});
    EXPECT_THROW(layer.GetTileValue(2, 0), ArgumentException);
    // 999, stored above, is accepted and 1000 is refused. A resize to the present size is refused
    // as well.
    EXPECT_THROW(layer.SetTileValue(0, 0, {1000}), ArgumentException);
    EXPECT_THROW(layer.Resize(2, 4), ArgumentException);
}

}  // namespace
}  // namespace calverin
