/*
 * Checks plane geometry on points and angles, and that the lookups for the eight directions agree
 * with trigonometry.
 */
#include "support/geometry.h"

#include <gmock/gmock.h>

#include "support/direction.h"

namespace calverin {
namespace {

TEST(Geometry, SegmentsCrossOnlyStrictlyInsideAndLinesAnywhere) {
    EXPECT_EQ(LineSegmentsIntersectionSimplified({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
    // Here the first segment ends at (1, 1) on the second, and in the next case the second ends on
    // the first: touching is no crossing.
    EXPECT_FALSE(LineSegmentsIntersectionSimplified({0, 0}, {1, 1}, {0, 2}, {2, 0}));
    EXPECT_FALSE(LineSegmentsIntersectionSimplified({0, 0}, {4, 4}, {0, 2}, {1, 1}));
    EXPECT_EQ(LineIntersectionSimplified({0, 0}, {1, 0}, {5, 1}, {5, 2}), Vec2(5, 0));
    EXPECT_FALSE(LineIntersectionSimplified({0, 0}, {1, 1}, {0, 1}, {2, 3}));
}

TEST(Geometry, ARotationTakesTheShortWay) {
    // A turn of exactly kPi comes out negative. From 3 to -3 the plain difference of -6 gains a
    // full turn and becomes about 0.28.
    const struct {
        float from, to, turn;
    } cases[] = {{0, 0, 0}, {0, kPi / 2, kPi / 2}, {0, 3 * kPi / 2, -kPi / 2}, {0, kPi, -kPi}, {3, -3, kDoublePi - 6}};
    for (const auto& [from, to, turn] : cases) {
        EXPECT_NEAR(ShortestRotation(from, to), turn, 1e-5);
        EXPECT_NEAR(ShortestRotationAbs(from, to), std::abs(turn), 1e-5);
    }
}

TEST(Geometry, ProjectionsAndClampedSums) {
    EXPECT_NEAR(VectorProjectionScalar({3, 4}, {-2, 0}), -3, 1e-5);
    EXPECT_NEAR(VectorProjectionVector({3, 4}, {0, -2}).y, 4, 1e-5);
    EXPECT_EQ(VectorProjectionVector({3, 4}, {0, 0}), Vec2(0, 0));
    EXPECT_EQ(VectorSumClamped(std::vector<Vec2>{{1, 0}, {1, 0}}), Vec2(1, 0));
    // The limit is not a fixed length of 1: this sum, (0, 2), is left whole, whereas (2, 0) above
    // was cut to (1, 0).
    EXPECT_EQ(VectorSumClamped(std::vector<Vec2>{{1, 0}, {-1, 2}}), Vec2(0, 2));
    EXPECT_THROW(VectorSumClamped({}), ArgumentNullOrEmptyException);
}

TEST(Directions, AnglesOppositesAndAlignmentsAgree) {
    for (int number = 1; number <= 8; ++number) {
        const Direction2D45 direction{number};
        const int degrees = GetAngleDegrees(direction);
        EXPECT_EQ(GetAngleDegrees(GetOpposite(direction)), (degrees + 180) % 360);

        const int x = RoundToInt(std::cos(degrees * kDegreesToRadians));
        const int y = RoundToInt(std::sin(degrees * kDegreesToRadians));
        // At 45 degrees the cosine and sine both round to 1, which gives alignments 3 and 1: the
        // horizontal number grows with x, the vertical one falls as y rises.
        EXPECT_EQ(GetAlignByShiftDirection(direction), (Align2D{HorizontalAlign{2 + x}, VerticalAlign{2 - y}}));
    }
    EXPECT_EQ(GetOpposite(Direction2D45::None), Direction2D45::None);
    EXPECT_EQ(GetAlignByShiftDirection(Direction2D45{9}), Align2D());
}

}  // namespace
}  // namespace calverin
