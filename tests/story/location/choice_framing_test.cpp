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
            .panel = {0, 0, 1, kPanel},
            .thing = thing,
            .figures = figures};
}

float PanelTopOf(const ChoiceScene& scene, const CameraView& view) {
    return view.centre.y - view.size + 2 * view.size * scene.panel.yMax();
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
