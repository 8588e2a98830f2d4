#include "story/camera/choice_framing.h"

#include <gtest/gtest.h>

#include "story/camera/camera_borders.h"

namespace calverin {
namespace {

// The study at 21:9, as the cage's choice finds it: the borders, the view at the usual size sent to the cage near the
// front, and the panel across the lower 29 % of the screen.
const std::vector<Vec2> kStudyBorders{{-6.7f, -1.15f}, {-6.7f, 10}, {6.7f, 10}, {6.7f, -1.15f}};
constexpr float kWideAspect = 21.0f / 9;
constexpr CameraView kAtTheCage{{-0.39f, 1.6f}, 2.575f};
constexpr float kPanel = 0.29f;
constexpr Rect kCage{-3.2f, 1, 0.8f, 1.4f};
// Calverin on the rug behind it, whose hat that view cuts.
constexpr Rect kOnTheRug{-0.5f, 1.9f, 1.2f, 2.4f};

ChoiceScene ChoiceAt(Rect thing, std::vector<Rect> figures, CameraView view = kAtTheCage) {
    return {.borders = kStudyBorders,
            .aspect = kWideAspect,
            .view = view,
            .panel = {{0, 0, 1, kPanel}},
            .thing = thing,
            .figures = figures};
}

float PanelTopOf(const ChoiceScene& scene, const CameraView& view) {
    return view.centre.y - view.size + 2 * view.size * scene.panel[0].yMax();
}

bool FitsTheBorders(const ChoiceScene& scene, const CameraView& view) {
    return !LocationCameraHelper::CheckBorders(scene.borders, view.centre,
                                               LocationCameraHelper::HalfExtents(scene.aspect, view.size));
}

TEST(ChoiceFraming, ShowsTheThingAboveThePanelAndTheFiguresWhole) {
    const struct {
        ChoiceScene scene;
        const char* what;
    } cases[] = {
        {ChoiceAt(kCage, {kOnTheRug}), "a figure behind the thing, whose hat the present view cuts"},
        {ChoiceAt(kCage, {kOnTheRug, {-5.6f, 1.6f, 0.8f, 1.6f}}), "and one beside the thing"},
        {ChoiceAt({3.4f, 1.4f, 2.2f, 1.6f}, {{4.4f, 2.4f, 1.2f, 2.3f}}, {{1.03f, 1.89f}, 2.575f}),
         "a thing by the right border, which the present view crosses, and a figure behind it"},
        {ChoiceAt(kCage, {{-5.9f, 4.2f, 1.2f, 2.4f}}),
         "a figure far back, whose feet a view that stood higher would cut"},
        {ChoiceAt(kCage, {}, {{-0.39f, 6}, 2.575f}), "a present view high above the thing"},
    };
    for (const auto& [scene, what] : cases) {
        SCOPED_TRACE(what);
        const CameraView framed = ChoiceFraming::Frame(scene);
        EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 0);
        EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 1e-3f);
        EXPECT_TRUE(FitsTheBorders(scene, framed));
        EXPECT_FLOAT_EQ(framed.size, scene.view.size) << "the present size does";
    }
}

// So that the room, rather than what lies below it, fills the view above the panel.
TEST(ChoiceFraming, StandsAsHighAsTheThingAllows) {
    for (const CameraView& present : {kAtTheCage, CameraView{{-0.39f, 6}, 2.575f}}) {
        const ChoiceScene scene = ChoiceAt(kCage, {kOnTheRug}, present);
        const CameraView framed = ChoiceFraming::Frame(scene);
        EXPECT_NEAR(scene.thing.y - PanelTopOf(scene, framed), 0.02f * 2 * framed.size, 1e-3f)
            << "the thing's foot stands just above the panel";
        // As near to the thing as the left border lets it come.
        EXPECT_NEAR(framed.centre.x, -6.7f + framed.size * kWideAspect, 1e-3f);
    }
    EXPECT_EQ(ChoiceFraming::CountCutFigures(ChoiceAt(kCage, {kOnTheRug}), kAtTheCage), 1) << "the present view";
}

// Calverin far behind the workbench, which Tock stands just behind, on a view that is as wide as the borders: no
// view of the present size holds both, and a closer one that leaves him out cannot hold Tock.
TEST(ChoiceFraming, TakesAViewFurtherOffWhereThePresentSizeCannotHoldTheFigures) {
    const std::vector<Vec2> wider{{-8, -1.15f}, {-8, 10}, {8, 10}, {8, -1.15f}};
    ChoiceScene scene = ChoiceAt({0.5f, 1.2f, 2.2f, 1.6f}, {{-5.9f, 3.3f, 1.2f, 2.4f}, {1.5f, 2.6f, 1.2f, 2.2f}});
    scene.borders = wider;
    const CameraView framed = ChoiceFraming::Frame(scene);
    EXPECT_GT(framed.size, scene.view.size * 1.01f);
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 0);
    // Within the room that it keeps above the panel.
    EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 0.01f);
    EXPECT_TRUE(FitsTheBorders(scene, framed));
}

// A figure at a side of the thing that the view can hold only in part.
TEST(ChoiceFraming, LeavesAFigureWhollyOutWhereItCannotTakeItIn) {
    const std::vector<Vec2> narrow{{-4, -1.15f}, {-4, 10}, {4, 10}, {4, -1.15f}};
    ChoiceScene scene = ChoiceAt({-0.5f, 1, 1, 1.4f}, {{3.4f, 1.5f, 1.2f, 2.4f}}, {{0, 1.92f}, 1.6f});
    scene.borders = narrow;
    const CameraView framed = ChoiceFraming::Frame(scene);
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 0);
    EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 1e-3f);
    EXPECT_TRUE(FitsTheBorders(scene, framed));
}

// One who stands in the front corner beside the panel, whose head alone the present view shows over its bottom edge:
// the borders keep the view from going low enough to take her in, so she is left wholly below it.
TEST(ChoiceFraming, LeavesAFigureCutByTheBottomEdgeWhollyOut) {
    ChoiceScene scene = ChoiceAt(kCage, {{-5.5f, -2, 1.2f, 2.4f}});
    scene.panel = {{0.33f, 0, 0.67f, 0.3f}};
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, scene.view), 1) << "the present view";
    const CameraView framed = ChoiceFraming::Frame(scene);
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 0);
    EXPECT_GE(framed.centre.y - framed.size, scene.figures[0].yMax());
    EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 1e-3f);
    EXPECT_TRUE(FitsTheBorders(scene, framed));
}

// One who stands right behind the thing and is taller than any view holds above the panel: the figure is not cut,
// and the thing shows as much as it can.
TEST(ChoiceFraming, KeepsTheFiguresWholeBeforeTheThingsFoot) {
    const std::vector<Vec2> large{{-20, -5}, {-20, 20}, {20, 20}, {20, -5}};
    ChoiceScene scene = ChoiceAt({-1, 1, 2, 2}, {{-0.6f, 2.5f, 1.2f, 4}});
    scene.borders = large;
    const CameraView framed = ChoiceFraming::Frame(scene);
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 0);
    const float hidden = ChoiceFraming::HiddenShare(scene, framed);
    EXPECT_GT(hidden, 0);
    EXPECT_LT(hidden, 0.5f);
}

// The panel of a story's choice at 16:9, as it stands once the window waits: the plaque, the row of looks on it, and
// the confirm button to its right, with a gap between them.
const std::vector<Rect> kPanelAt16By9{
    {0.281f, 0.014f, 0.438f, 0.287f}, {0.297f, 0.042f, 0.406f, 0.231f}, {0.725f, 0.076f, 0.092f, 0.163f}};
const std::vector<Vec2> kSquareBorders{{-10, -3}, {-10, 12}, {10, 12}, {10, -3}};

ChoiceScene ChoiceAt16By9(Rect thing, std::vector<Rect> figures, CameraView view) {
    return {.borders = kSquareBorders,
            .aspect = 16.0f / 9,
            .view = view,
            .panel = kPanelAt16By9,
            .thing = thing,
            .figures = std::move(figures)};
}

/// What a view shows, in world units.
struct FramedView {
    Rect shown;

    FramedView(const CameraView& view, float aspect)
        : shown(Rect::FromCenter(view.centre, Vec2(2 * view.size * aspect, 2 * view.size))) {}

    bool Shows(const Rect& figure) const { return shown.Overlaps(figure); }
    /// To its top and sides; the panel stands at its foot.
    bool HoldsWhole(const Rect& figure) const {
        return figure.x >= shown.x && figure.xMax() <= shown.xMax() && figure.yMax() <= shown.yMax();
    }
};

TEST(ChoiceFraming, KeepsTheThingAndEveryFigureClearOfEachPartOfThePanel) {
    const struct {
        ChoiceScene scene;
        const char* what;
    } cases[] = {
        {ChoiceAt16By9({-1.2f, 3, 2.4f, 2.6f}, {{-0.6f, 0.4f, 1.2f, 2.4f}, {2.5f, 0.8f, 1.2f, 2.3f}},
                       {{0, 4.4f}, 2.575f}),
         "figures in front of the thing, whom a view that stands the thing's foot on the panel hides"},
        {ChoiceAt16By9({2.2f, 0.5f, 2.6f, 1.6f}, {{-2, 2, 1.2f, 2.4f}}, {{0, 2.2f}, 2.575f}),
         "a thing whose look reaches under the confirm button of the present view"},
        {ChoiceAt16By9({-1, 2.5f, 2, 1.8f}, {{-3.6f, 0.2f, 1.2f, 2.4f}, {2.6f, 0.1f, 1.2f, 2.4f}}, {{0, 3.6f}, 2.575f}),
         "figures on either side below the thing, under the plaque and the button"},
    };
    for (const auto& [scene, what] : cases) {
        SCOPED_TRACE(what);
        EXPECT_GT(ChoiceFraming::CountCutFigures(scene, scene.view) + ChoiceFraming::HiddenShare(scene, scene.view), 0)
            << "the present view";
        const CameraView framed = ChoiceFraming::Frame(scene);
        EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 0);
        EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 1e-3f);
        EXPECT_TRUE(FitsTheBorders(scene, framed));
    }
}

// The square at 16:9 as its bandstand's choice finds it: the cast stands in front of the thing and about it, and no
// view within the borders, which are barely wider than the view, holds them all clear of the panel. The thing still
// shows whole and nobody is cut by an edge: the fewest figures, two, stand in part behind the panel.
TEST(ChoiceFraming, HidesTheFewestFiguresBehindThePanelWhereNoViewClearsThemAll) {
    const std::vector<Vec2> square{{-7.68f, -0.74f}, {-7.68f, 12.7f}, {8.32f, 12.7f}, {8.32f, -0.74f}};
    const auto between = [](float x, float y, float xMax, float yMax) {
        return Rect::FromMinMax({x, y}, {xMax, yMax});
    };
    ChoiceScene scene = ChoiceAt16By9(between(-1.18f, 5.57f, 2.48f, 9.41f),
                                      {between(-1.97f, 3.67f, -0.59f, 6.07f), between(1.41f, 3.75f, 2.44f, 5.29f),
                                       between(0.05f, 2.51f, 1.24f, 4.45f), between(1.39f, 5.67f, 2.51f, 7.71f),
                                       between(3.63f, 5.19f, 5.02f, 7.62f), between(-2.48f, 1.26f, -1.15f, 3.33f)},
                                      {{0.64f, 5.82f}, 4.03f});
    scene.borders = square;
    const CameraView framed = ChoiceFraming::Frame(scene);
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, framed), 2);
    EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 1e-3f);
    EXPECT_TRUE(FitsTheBorders(scene, framed));
    const FramedView seen{framed, scene.aspect};
    for (const Rect& figure : scene.figures) {
        EXPECT_TRUE(!seen.Shows(figure) || seen.HoldsWhole(figure)) << "no figure cut by an edge";
    }
    // Where the crowd stands beside the thing instead, the view keeps within them.
    scene.figures = {between(-6, 3.7f, -4.6f, 6.1f), between(4.4f, 3.8f, 5.4f, 5.3f)};
    const CameraView within = ChoiceFraming::Frame(scene);
    EXPECT_EQ(ChoiceFraming::CountCutFigures(scene, within), 0);
    EXPECT_TRUE(FitsTheBorders(scene, within));
}

// The view from the bottom left (-4, -2.25), 8 by 4.5: the plaque from x -1.75 to 1.75, the button from 1.8 to 2.54
// and up to y -1.17, each with 0.09 of room kept clear around it.
TEST(ChoiceFraming, TellsWhatEachPartOfThePanelHides) {
    const CameraView view{{0, 0}, 2.25f};
    const auto sceneWith = [](Rect thing, std::vector<Rect> figures) {
        return ChoiceAt16By9(thing, std::move(figures), {{0, 0}, 2.25f});
    };
    EXPECT_FLOAT_EQ(ChoiceFraming::HiddenShare(sceneWith({-0.5f, -1.5f, 1, 0.5f}, {}), view), 1)
        << "under the plaque and the row on it, counted once";
    EXPECT_NEAR(ChoiceFraming::HiddenShare(sceneWith({1.9f, -1.5f, 0.4f, 2}, {}), view), 0.416f / 2, 0.005f)
        << "its foot under the button";
    EXPECT_FLOAT_EQ(ChoiceFraming::HiddenShare(sceneWith({-3.5f, -1.5f, 1, 1}, {}), view), 0) << "beside the plaque";
    EXPECT_EQ(ChoiceFraming::CountCutFigures(sceneWith({-3.5f, -1.5f, 1, 1}, {{2, -1.6f, 0.3f, 0.8f}}), view), 1)
        << "a figure under the button";
    EXPECT_EQ(ChoiceFraming::CountCutFigures(sceneWith({-3.5f, -1.5f, 1, 1}, {{-3.9f, -1.6f, 0.4f, 1.5f}}), view), 0)
        << "a figure beside the plaque";
}

// A choice that the player opens keeps the view that shows the thing whole, clear of the panel and the top row of the
// screen, though it cuts a figure, and frames the thing where it does not.
TEST(ChoiceFraming, MovesForAChoiceThatThePlayerOpensOnlyWhereTheThingIsHidden) {
    // A panel of the top row, from 30 % to 50 % of the width, over the top 8 % of the view.
    const Rect topRow = Rect::FromMinMax({0.3f, 0.92f}, {0.5f, 1});
    const auto withTopRow = [&](ChoiceScene scene) {
        scene.panel.push_back(topRow);
        return scene;
    };
    const struct {
        ChoiceScene scene;
        bool moves;
        const char* what;
    } cases[] = {
        {withTopRow(ChoiceAt(kCage, {kOnTheRug})), false, "a thing shown whole, and a figure whose hat is cut"},
        {withTopRow(ChoiceAt({1, 3.2f, 1.4f, 1.6f}, {})), true, "a thing that reaches past the top edge"},
        {withTopRow(ChoiceAt({-2.5f, 3, 1.5f, 1}, {})), true, "a thing under the top row"},
        {withTopRow(ChoiceAt({-0.5f, 0.3f, 1, 1.2f}, {})), true, "a thing behind the window's panel"},
    };
    for (const auto& [scene, moves, what] : cases) {
        SCOPED_TRACE(what);
        const CameraView framed = ChoiceFraming::FrameWhereHidden(scene);
        EXPECT_EQ(framed.centre != scene.view.centre || framed.size != scene.view.size, moves);
        EXPECT_LT(ChoiceFraming::HiddenShare(scene, framed), 1e-3f);
        EXPECT_TRUE(FitsTheBorders(scene, framed));
    }
}

TEST(ChoiceFraming, KeepsThePresentViewWhereNoneFitsTheBorders) {
    const std::vector<Vec2> tiny{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    ChoiceScene scene = ChoiceAt(kCage, {kOnTheRug});
    scene.borders = tiny;
    const CameraView framed = ChoiceFraming::Frame(scene);
    EXPECT_EQ(framed.centre, scene.view.centre);
    EXPECT_EQ(framed.size, scene.view.size);
}

}  // namespace
}  // namespace calverin
