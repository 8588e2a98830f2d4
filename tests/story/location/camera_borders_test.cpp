#include "story/camera/camera_borders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace calverin {
namespace {

// The study's borders, and the view that a 21:9 screen has of it at the usual size.
const std::vector<Vec2> kStudy{{-10.35f, -1.15f}, {-10.35f, 10.43f}, {10.99f, 10.43f}, {10.99f, -1.15f}};
constexpr Vec2 kWideView{8.87f, 3.8f};

bool IsWithin(Vec2 centre, Vec2 halfExtents) {
    const Vec2 min = centre - halfExtents;
    const Vec2 max = centre + halfExtents;
    return min.x >= -10.35f - 1e-3f && max.x <= 10.99f + 1e-3f && min.y >= -1.15f - 1e-3f && max.y <= 10.43f + 1e-3f;
}

TEST(CameraBorders, AViewSentBeyondTheBordersIsMovedWithinThem) {
    const struct {
        Vec2 target;
        Vec2 halfExtents;
        const char* what;
    } cases[] = {
        {{2.85f, 2.35f}, kWideView, "the table at 21:9: over the right side and the bottom at once"},
        {{-5.8f, 3.06f}, kWideView, "over the left side"},
        {{5.2f, 9.5f}, kWideView, "over the right side and the top"},
        {{0.3f, -3}, {4.2f, 2.4f}, "below the borders, zoomed in"},
    };
    for (const auto& [target, halfExtents, what] : cases) {
        const std::optional<Vec2> inside = LocationCameraHelper::MoveInside(kStudy, target, halfExtents);
        ASSERT_TRUE(inside) << what;
        EXPECT_TRUE(IsWithin(*inside, halfExtents)) << what << ": moved to " << inside->x << ", " << inside->y;
        // No further than it takes.
        EXPECT_LT(glm::distance(*inside, target), glm::length(halfExtents) + 0.5f) << what;
        // It comes to rest against a border, not a little way inside it.
        const Vec2 min = *inside - halfExtents, max = *inside + halfExtents;
        const float gap = std::min({min.x + 10.35f, 10.99f - max.x, min.y + 1.15f, 10.43f - max.y});
        EXPECT_NEAR(gap, 0, 0.01f) << what << ": the gap to the nearest border";
    }
}

// Its crossings would take such a view further out, or there are none.
TEST(CameraBorders, AViewSentMostlyOrWhollyBeyondTheBordersComesBackToThem) {
    for (const float x : {13.5f, 20.0f}) {
        SCOPED_TRACE(x);
        const std::optional<Vec2> inside = LocationCameraHelper::MoveInside(kStudy, {x, 5}, {3, 1.7f});
        ASSERT_TRUE(inside);
        EXPECT_TRUE(IsWithin(*inside, {3, 1.7f})) << inside->x << ", " << inside->y;
        EXPECT_NEAR(inside->x + 3, 10.99f, 0.02f);
    }
}

// The way from such a view to the middle passes exactly through a corner of the borders, where it meets no side.
TEST(CameraBorders, AViewSentBeyondACornerComesBackToTheBorders) {
    const std::vector<Vec2> box{{-4, -2}, {-4, 2}, {4, 2}, {4, -2}};
    const std::optional<Vec2> inside = LocationCameraHelper::MoveInside(box, {8, 4}, {1, 0.5f});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->x, 3, 0.02f);
    EXPECT_NEAR(inside->y, 1.5f, 0.02f);
}

TEST(CameraBorders, AViewWithinTheBordersStays) {
    EXPECT_FALSE(LocationCameraHelper::MoveInside(kStudy, {0.32f, 4.64f}, kWideView));
    EXPECT_FALSE(LocationCameraHelper::MoveInside(kStudy, {2.85f, 2.9f}, {3, 1.7f}));
}

// Along one side only, the shift of the crossing brings the corner just to the border, as it always did.
TEST(CameraBorders, AViewOverOneSideMovesStraightBack) {
    const std::optional<Vec2> inside = LocationCameraHelper::MoveInside(kStudy, {9, 5}, {4, 2});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->x, 6.99f, 0.02f);
    EXPECT_NEAR(inside->y, 5, 0.02f);
}

// A slanted room too small for the view: the crossings shift it out past the borders, where it crosses none, and no
// place within them is found.
TEST(CameraBorders, NoViewStandsWhollyBeyondTheBorders) {
    const std::vector<Vec2> slanted{{0, 0}, {3.43f, 0}, {-1.57f, 2.38f}, {-5, 2.38f}};
    EXPECT_FALSE(LocationCameraHelper::StandInside(slanted, {-0.26f, -0.78f}, 4.0f / 3, 1.67f));
    const std::optional<Vec2> smaller = LocationCameraHelper::StandInside(slanted, {-0.26f, -0.78f}, 4.0f / 3, 0.5f);
    ASSERT_TRUE(smaller);
    EXPECT_TRUE(VisibleArea(slanted).Contains(*smaller));
    EXPECT_FALSE(
        LocationCameraHelper::CheckBorders(slanted, *smaller, LocationCameraHelper::HalfExtents(4.0f / 3, 0.5f)));
}
}  // namespace
}  // namespace calverin
