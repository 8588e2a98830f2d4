#include "tutorial/steps/step_layout.h"

#include <gtest/gtest.h>

namespace calverin {
namespace {

using enum Direction2D45;
using H = HorizontalAlign;
using V = VerticalAlign;

// A highlight from (40, 20) to (50, 25) on a screen from (0, 0) to (100, 50), y growing upwards.
constexpr Rect kHighlight{40, 20, 10, 5};
constexpr Rect kScreen{0, 0, 100, 50};

TEST(StepLayout, TheArrowStandsOnTheEdgeOppositeToWhereItPoints) {
    const struct {
        Direction2D45 direction;
        Vec2 expected;
    } cases[] = {
        {Top, {45, 20}},      {Bottom, {45, 25}},     {Left, {50, 22.5f}}, {Right, {40, 22.5f}},
        {RightTop, {40, 20}}, {LeftBottom, {50, 25}}, {LeftTop, {50, 20}}, {RightBottom, {40, 25}},
    };
    for (const auto& [direction, expected] : cases) {
        EXPECT_EQ(GetArrowPosition(kHighlight, direction), expected) << EnumName(direction);
    }
}

TEST(StepLayout, AHintBesideAHighlightFillsThatSideOfTheScreenAndLeansOnTheHighlight) {
    const struct {
        Direction2D45 side;
        Rect area;
        Align2D align;
    } cases[] = {
        {Top, {40, 25, 10, 25}, {H::Center, V::Bottom}},    {Bottom, {40, 0, 10, 20}, {H::Center, V::Top}},
        {Left, {0, 20, 40, 5}, {H::Right, V::Middle}},      {Right, {50, 20, 50, 5}, {H::Left, V::Middle}},
        {RightTop, {50, 25, 50, 25}, {H::Left, V::Bottom}}, {LeftBottom, {0, 0, 40, 20}, {H::Right, V::Top}},
        {None, kHighlight, {H::Center, V::Middle}},
    };
    for (const auto& [side, area, align] : cases) {
        const TutorialHintPositionData position = PlaceHintBeside(kHighlight, side, kScreen);
        EXPECT_EQ(position.placementArea, area) << EnumName(side);
        EXPECT_EQ(position.align, align) << EnumName(side);
    }
}

// The panel's origin is the middle of its left edge.
TEST(StepLayout, AHintPanelIsAlignedInsideItsArea) {
    const struct {
        Align2D align;
        Vec2 expected;
    } cases[] = {
        {{H::Left, V::Top}, {0, 45}},
        {{H::Right, V::Bottom}, {80, 5}},
        {{H::Center, V::Middle}, {40, 25}},
    };
    for (const auto& [align, expected] : cases) {
        EXPECT_EQ(GetHintOrigin({kScreen, align}, {20, 10}, kScreen), expected);
    }
}

// Beside a highlight near an edge there is less room than the panel needs: the panel moves onto the screen, over the
// highlight, rather than be cut off.
TEST(StepLayout, AHintPanelStaysOnTheScreen) {
    constexpr Rect kNearTheLeft{6, 20, 10, 5};
    constexpr Rect kNearTheBottom{40, 2, 10, 5};
    constexpr Vec2 kPanel{20, 10};
    const struct {
        Rect highlight;
        Direction2D45 side;
        Vec2 expected;
    } cases[] = {
        {kNearTheLeft, Left, {0, 22.5f}},
        {kNearTheLeft, LeftTop, {0, 30}},
        {kNearTheBottom, Bottom, {35, 5}},
        {kNearTheBottom, RightBottom, {50, 5}},
        // With room enough it leans on the highlight as before.
        {kHighlight, Left, {20, 22.5f}},
        {kNearTheLeft, Right, {16, 22.5f}},
    };
    for (const auto& [highlight, side, expected] : cases) {
        EXPECT_EQ(GetHintOrigin(PlaceHintBeside(highlight, side, kScreen), kPanel, kScreen), expected)
            << EnumName(side);
    }
    // A panel larger than the screen keeps its lower left corner on it.
    EXPECT_EQ(GetHintOrigin(PlaceHintBeside(kHighlight, Left, kScreen), {120, 60}, kScreen), Vec2(0, 30));
}

// Aligned at the left, a panel of 20 by 10 would stand from (0, 20) to (20, 30). Moved off a rectangle, it stands a
// hair beyond its edge.
TEST(StepLayout, AHintPanelMovesTheLeastWayThatLeavesWhatItKeepsClearOfUncovered) {
    constexpr TutorialHintPositionData kLeft{kScreen, {H::Left, V::Middle}};
    constexpr Vec2 kPanel{20, 10};
    const struct {
        std::vector<Rect> keepClear;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {{{30, 0, 10, 50}}, {0, 25}, "what it does not cover stays put"},
        {{{20, 20, 10, 10}}, {0, 25}, "edges that only touch"},
        {{{0, 18, 10, 10}}, {0, 33}, "a counter a little low: up"},
        {{{0, 23, 10, 10}}, {0, 18}, "a counter a little high: down"},
        {{{5, 0, 10, 50}}, {15, 25}, "a column: to its right"},
        {{{5, 0, 10, 50}, {15, 0, 10, 22}}, {15, 27}, "a column and a corner: right and up"},
        {{{0, 22, 10, 28}}, {0, 17}, "a counter up to the top: down, since above it is off the screen"},
    };
    for (const auto& [keepClear, expected, what] : cases) {
        const Vec2 origin = GetHintOrigin(kLeft, kPanel, kScreen, keepClear);
        EXPECT_NEAR(origin.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(origin.y, expected.y, 0.01f) << what;
        const Rect panel{origin.x, origin.y - kPanel.y / 2, kPanel.x, kPanel.y};
        for (const Rect& rect : keepClear) {
            EXPECT_FALSE(panel.Overlaps(rect)) << what;
        }
    }
    EXPECT_EQ(GetHintOrigin(kLeft, kPanel, kScreen, std::vector<Rect>{{0, 0, 100, 50}}), Vec2(0, 25))
        << "no room anywhere: it stays where it was aligned";
}

// It keeps a margin from the screen's edges where there is room for that, and lets it go before what it keeps clear of.
TEST(StepLayout, AHintPanelKeepsAMarginFromTheEdgesWhereThereIsRoom) {
    constexpr TutorialHintPositionData kLeft{kScreen, {H::Left, V::Middle}};
    constexpr Vec2 kPanel{20, 10};
    const struct {
        std::vector<Rect> keepClear;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {{}, {3, 25}, "room enough"},
        {{{0, 18, 10, 10}}, {10, 25}, "moved the least way off a counter"},
        {{{20, 0, 80, 50}}, {0, 25}, "room only against the edge"},
    };
    for (const auto& [keepClear, expected, what] : cases) {
        const Vec2 origin = GetHintOrigin(kLeft, kPanel, kScreen, keepClear, {}, 3);
        EXPECT_NEAR(origin.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(origin.y, expected.y, 0.01f) << what;
    }
}

// What it would rather not cover it leaves uncovered too where there is room, and only then.
TEST(StepLayout, AHintPanelKeepsClearOfWhatItWouldRatherNotCoverWhereThereIsRoom) {
    constexpr TutorialHintPositionData kLeft{kScreen, {H::Left, V::Middle}};
    constexpr Vec2 kPanel{20, 10};
    const std::vector<Rect> counter{{0, 23, 10, 10}};
    const struct {
        std::vector<Rect> glass;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {{}, {0, 18}, "a counter a little high: down"},
        {{{0, 0, 20, 15}}, {10, 25}, "down is on the glass: right of the counter instead"},
        {{{0, 0, 100, 50}}, {0, 18}, "glass everywhere: clear of the counter alone"},
    };
    for (const auto& [glass, expected, what] : cases) {
        const Vec2 origin = GetHintOrigin(kLeft, kPanel, kScreen, counter, glass);
        EXPECT_NEAR(origin.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(origin.y, expected.y, 0.01f) << what;
    }
}

// Off the board's cells where the screen has room for that, besides what it keeps clear of and would rather not cover;
// where it has none, clear of what it would rather not cover alone. Keys at the top corners, the bottom row that the
// text speaks of, and between the corners a notch above the board as large as the panel.
TEST(StepLayout, AHintPanelStandsOffTheBoardWhereThereIsRoom) {
    constexpr TutorialHintPositionData kBottom{kScreen, {H::Center, V::Bottom}};
    constexpr Vec2 kPanel{30, 10};
    const std::vector<Rect> keys{{10, 40, 10, 5}, {80, 40, 10, 5}};
    const std::vector<Rect> bottomRow{{10, 5, 80, 5}};
    const std::vector<Rect> body{{10, 5, 80, 30}};
    const struct {
        std::vector<Rect> board;
        Vec2 expected;
        const char* what;
    } cases[] = {
        {{body[0], {10, 35, 20, 10}, {70, 35, 20, 10}}, {35, 40}, "into the notch, nearest the bottom"},
        {{body[0], {10, 35, 80, 10}}, {35, 15}, "no notch: over the board, clear of the bottom row"},
        {{}, {35, 15}, "no board shown"},
    };
    for (const auto& [board, expected, what] : cases) {
        const Vec2 origin = GetHintOrigin(kBottom, kPanel, kScreen, keys, bottomRow, 0, board);
        EXPECT_NEAR(origin.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(origin.y, expected.y, 0.01f) << what;
    }

    // The margin gives way at the top and the left before the cells do, where the continue arrow at the panel's lower
    // right corner does not reach; at the bottom and the right it holds.
    const std::vector<Rect> highKeys{{10, 44, 10, 5}, {80, 44, 10, 5}};
    const std::vector<Rect> lowNotch{{10, 5, 80, 34}, {10, 39, 20, 11}, {70, 39, 20, 11}};
    std::vector<Rect> shallowNotch = lowNotch;
    shallowNotch.push_back({30, 48, 40, 2});
    const struct {
        std::vector<Rect> board;
        std::vector<Rect> explained;
        Vec2 expected;
        const char* what;
    } withMargin[] = {
        {lowNotch, bottomRow, {35, 44}, "into a notch a little low for the margin, up to the screen's top"},
        {shallowNotch, bottomRow, {35, 15}, "a notch too low even so: over the board, clear of the bottom row"},
        {{{0, 12, 100, 38}}, {}, {35, 8}, "a gap under the board too low for the margin: the margin holds"},
    };
    for (const auto& [board, explained, expected, what] : withMargin) {
        const Vec2 origin = GetHintOrigin(kBottom, kPanel, kScreen, highKeys, explained, 3, board);
        EXPECT_NEAR(origin.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(origin.y, expected.y, 0.01f) << what;
    }
}

// In the world of the UI's camera at 16:9, the panel's one clear place is right under a band across the screen. Set
// exactly against it, its top edge would come out a hair above the band's lower edge.
TEST(StepLayout, AHintPanelMovedOffARectangleLeavesItUncoveredDespiteTheRounding) {
    constexpr Rect kWorldScreen{-9.6f, -5.4f, 19.2f, 10.8f};
    constexpr float kBandBottom = -1.99785197f;
    const std::vector<Rect> keepClear{{-9.6f, kBandBottom, 19.2f, 5.4f - kBandBottom}};
    const Vec2 origin = GetHintOrigin({kWorldScreen, {H::Left, V::Middle}}, {7.4f, 3}, kWorldScreen, keepClear);
    EXPECT_FLOAT_EQ(origin.x, -9.6f);
    EXPECT_NEAR(origin.y, kBandBottom - 1.5f, 1e-3f);
    EXPECT_LT(origin.y + 1.5f, kBandBottom);
}

}  // namespace
}  // namespace calverin
