/*
 * Draws small scenes of coloured boxes and sprites through the fixture's camera and reads pixels
 * back to check what covers what. A test places objects, takes a shot and then looks at single
 * pixels, so a change to the scene shows only after the next shot. Overlapping colours reveal the
 * drawing order, and translucent ones reveal whether something was blended twice. Many checked
 * pixels lie right beside an edge, so an error of one pixel in a camera, mask or clip area fails
 * the test.
 */
#include "platform/render/clip_area.h"
#include "platform/render/render_fixture.h"
#include "platform/render/renderers/sprite_mask.h"

namespace platform {
namespace {

using Cameras = RenderFixture;
using Sorting = RenderFixture;
using Masks = RenderFixture;

// The whole 200 by 100 screen in world units. The fixture's camera starts with one unit to a pixel
// and the origin at the bottom left, so box and pixel coordinates can be compared directly until a
// test moves the camera or changes its size.
constexpr Rect kEverywhere{0, 0, 200, 100};

// A size of 5 is half the view's height, and the aspect of 2 makes half its width 10. Around (1,
// 2) the view therefore spans x from -9 to 11 and y from -3 to 7. World x 6 is 15 of 20 units
// across, which gives 0.75 in the viewport and 150 on the screen. The z of a screen point is the
// distance from the camera, which stands at z -10.
TEST_F(Cameras, ConvertBetweenWorldViewportAndScreen) {
    camera().setOrthographicSize(5);
    camera().object().setPosition({1, 2, -10});
    EXPECT_EQ(camera().aspect(), 2);
    EXPECT_EQ(camera().WorldToScreenPoint({-9, -3, 0}), Vec3(0, 0, 10));
    EXPECT_EQ(camera().WorldToViewportPoint({6, 7, 0}), Vec3(0.75f, 1, 10));
    EXPECT_EQ(camera().ScreenToWorldPoint({150, 25, 0}), Vec3(6, -0.5f, -10));
    EXPECT_EQ(camera().ScreenPointToRay({100, 50}).origin, Vec3(1, 2, -10));

    // The height in world units stays at 10 while the aspect grows to 4, so the right edge moves
    // to 1 + 20 = 21.
    engine().host().Resize(400, 100);
    EXPECT_EQ(camera().ViewportToWorldPoint({1, 1, 10}), Vec3(21, 7, 0));
    // The box fills the top right corner of the view but stands at z -500, far behind the camera,
    // and is still expected to show.
    AddBox({20, 6, 1, 1}, {1, 0, 0})->object().setPosition({20, 6, -500});
    EXPECT_EQ(ShootPixel(399, 99), kRed);
}

// With the aspect held to 1, the view is 100 pixels wide and centred, from x 50 up to 150.
// Viewport coordinates count from the view and not from the screen: screen x 150 gives (150 - 50)
// / 100 = 1.
TEST_F(Cameras, AScreenWiderThanTheWidestAspectShowsTheViewBetweenSideBars) {
    camera().setWidestAspect(1);
    EXPECT_EQ(camera().pixelRect(), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(camera().aspect(), 1);
    EXPECT_EQ(camera().worldRect(), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(camera().WorldToScreenPoint({50, 0, 0}), Vec3(50, 0, 10));
    EXPECT_EQ(camera().ScreenToViewportPoint({150, 50, 0}), Vec3(1, 0.5f, 0));
    EXPECT_EQ(camera().ViewportToScreenPoint({0.5f, 1, 0}), Vec3(100, 100, 0));
    // Reaches past both sides of the screen, so a bar that failed to cover the scene would show
    // red instead of black.
    AddBox({-100, 0, 400, 100}, {1, 0, 0});
    camera().setNearPlaneTexture(Make<Texture>(PaintedBitmap("B", 10)));
    Shoot();
    for (const auto& [x, expected] : {std::pair{0, kBlack}, {49, kBlack}, {50, kBlue}, {149, kBlue}, {150, kBlack}}) {
        EXPECT_EQ(Pixel(x, 50), expected) << x;
        // Half a pixel is added to test the pixel's centre, and the bars must count as unseen just
        // as they are drawn black.
        EXPECT_EQ(camera().SeesScreenPoint({x + 0.5f, 50}), expected != kBlack) << x;
    }

    camera().setNearPlaneTexture(nullptr);
    EXPECT_EQ(ShootPixel(50, 50), kRed) << "no picture in front";
    // The aspect is now 0.8, below the widest allowed, so the view takes the whole screen and no
    // bars remain.
    engine().host().Resize(80, 100);
    EXPECT_EQ(camera().pixelRect(), (Rect{0, 0, 80, 100})) << "a narrower screen";
    EXPECT_EQ(ShootPixel(0, 50), kRed) << "a narrower screen";
}

// Two cameras look at the same place, each with its own layer. Depth decides before sorting order
// does: the red box has order 9, yet the camera of depth 1 draws its green box over it. The white
// box is on a layer that neither camera draws, so it must never appear.
TEST_F(Cameras, DrawTheirOwnLayersInOrderOfDepth) {
    camera().setCullingMask(1 << layers::kDefault);
    const Ref<Camera> ui = Build(R"({"position": [100, 50], "behaviours": [
        {"behaviour": "Camera", "orthographicSize": 50, "depth": 1, "layers": ["UI"], "clear": "Nothing", "backgroundColor": "#0000ff"}]})")
                               ->GetComponent<Camera>();
    AddBox({0, 0, 20, 10}, {1, 0, 0})->setSortingOrder(9);
    AddBox({0, 0, 10, 10}, {0, 1, 0})->object().setLayer(layers::kUI);
    AddBox(kEverywhere, {1, 1, 1})->object().setLayer(layers::kHidden);
    EXPECT_EQ(ShootPixel(5, 5), kGreen);
    EXPECT_EQ(Pixel(15, 5), kRed);

    // Clearing to a colour wipes what the first camera drew, so the spot that was red beside the
    // green box turns blue.
    ui->setClear(CameraClear::SolidColor);
    EXPECT_EQ(ShootPixel(15, 5), kBlue);
    // Now the UI camera draws first, and the other one covers its picture.
    ui->setDepth(-1);
    EXPECT_EQ(ShootPixel(5, 5), kRed);
    camera().object().SetActive(false);
    EXPECT_EQ(ShootPixel(5, 5), kGreen);
}

// The window's layer is left out of the main camera's mask, so its red can reach the screen only
// through the picture that the copy takes.
TEST_F(Cameras, ASnapshotKeepsItsMomentAndItsAlphaAndNeedsNoGraphicsUntilSeen) {
    camera().setCullingMask(1 << layers::kDefault);
    camera().setBackgroundColor({0, 0, 1});
    const Ref<SpriteRenderer> window = AddBox({0, 0, 50, 20}, {1, 0, 0, 0.5f});
    window->object().setLayer(layers::kRendering);

    const Ref<Camera> copy = scene().Create()->AddComponent<Camera>();
    copy->CopyFrom(camera());
    // A disabled camera draws only when told to, which needs a target texture: without one, Render
    // throws.
    copy->setEnabled(false);
    // Set after CopyFrom, so that the main camera's blue background and mask don't replace these
    // values. The clear background keeps the picture transparent wherever the window isn't.
    copy->setBackgroundColor(Color::Clear());
    copy->setCullingMask(1 << layers::kRendering);
    EXPECT_THROW(copy->Render(), InvalidOperationException);
    copy->setTargetTexture(Make<RenderTexture>(PixelSize{kWidth, kHeight}));
    copy->Render();
    const Ref<Texture> picture = Make<Texture>(PixelSize{kWidth, kHeight});
    picture->ReadPixels(*copy->targetTexture());
    // The window goes and the target is rendered again, after the pixels were read. The picture
    // must still hold the window as it was, even though no graphics exist yet to have drawn it.
    window->object().DestroyImmediate();
    copy->Render();
    EXPECT_FALSE(engine().host().hasGraphics());

    AddSprite(Make<Sprite>(picture), {100, 50})->object().setLocalScale(Vec3(100));
    Shoot();
    // Half-transparent red over the blue background gives about half of each. Had the picture lost
    // its alpha, the red would be solid here and the pixel at (25, 90) would not be blue.
    EXPECT_THAT(Pixel(25, 10), LooksLike({128, 0, 127}));
    EXPECT_EQ(Pixel(25, 90), kBlue);
}

// The picture is one cell wide and two high, so at the full height of 100 it is 50 wide and covers
// x from 75 to 124. Its first row is the top one, and y counts from the bottom.
TEST_F(Cameras, FitTheNearPlanePictureInsideTheView) {
    AddBox(kEverywhere, {0, 1, 0});
    camera().setNearPlaneTexture(Make<Texture>(PaintedBitmap("R/B", 10)));
    Shoot();
    EXPECT_EQ(Pixel(75, 99), kRed);
    EXPECT_EQ(Pixel(124, 0), kBlue);
    EXPECT_EQ(Pixel(74, 50), kGreen);
}

TEST_F(Sorting, GoesByLayerThenOrderThenDistanceThenHierarchy) {
    const Ref<SpriteRenderer> red = AddBox(kEverywhere, {1, 0, 0});
    const Ref<SpriteRenderer> green = AddBox(kEverywhere, {0, 1, 0});
    // Each step uses a criterion at least as strong as the one before, so the box on top changes
    // every time and the steps depend on their order. In the fourth, red drops below green despite
    // its higher sorting order, because its new layer lies under the default one; in the fifth,
    // green moves to a layer lower still.
    const std::function<void()> overtakes[] = {
        [&] { red->object().SetAsLastSibling(); },
        [&] {
            green->object().setPosition({0, 0, -1});
        },
        [&] { red->setSortingOrder(1); },
        [&] { red->setSortingLayerName("Gameplay - Animations"); },
        [&] { green->setSortingLayerName("Gameplay - GameBg"); },
    };
    bool isRedOnTop = false;
    EXPECT_EQ(ShootPixel(5, 5), kGreen);
    for (const auto& overtake : overtakes) {
        overtake();
        isRedOnTop = !isRedOnTop;
        EXPECT_EQ(ShootPixel(5, 5), isRedOnTop ? kRed : kGreen);
        EXPECT_EQ(IsDrawnBefore(*green, *red), isRedOnTop);
    }
    red->setEnabled(false);
    EXPECT_EQ(ShootPixel(5, 5), kGreen);
    EXPECT_THROW(red->setSortingLayerName("Nowhere"), ArgumentException);
}

// The outer group places all its contents below the default layer, so blue covers red even though
// the inner group names a higher layer. That layer counts only inside the outer group, where it
// lifts red above green.
TEST_F(Sorting, TheOuterGroupWins) {
    const Ref<SceneObject> outer =
        Build(R"({"behaviours": [{"behaviour": "SortingGroup", "sortingLayer": "Gameplay - GameBg"}],
        "children": [{"name": "Inner", "behaviours": [{"behaviour": "SortingGroup", "sortingLayer": "UI - Windows"}]}]})");
    const Ref<SceneObject> inner = outer->Find("Inner");
    const Ref<SpriteRenderer> red = AddBox(kEverywhere, {1, 0, 0}, inner.get());
    red->setSortingOrder(-1);
    AddBox(kEverywhere, {0, 1, 0}, outer.get());
    const Ref<SpriteRenderer> blue = AddBox({0, 0, 10, 10}, {0, 0, 1});
    EXPECT_EQ(ShootPixel(5, 5), kBlue);
    EXPECT_EQ(Pixel(50, 50), kRed);
    EXPECT_TRUE(IsDrawnBefore(*red, *blue));

    // The inner group now sorts by its own layer against everything else, which brings red above
    // blue.
    outer->GetComponent<SortingGroup>()->setEnabled(false);
    EXPECT_EQ(ShootPixel(5, 5), kRed);
    // Without any group, red falls back on its own order of -1 and goes under green.
    inner->GetComponent<SortingGroup>()->Destroy();
    EXPECT_EQ(ShootPixel(50, 50), kGreen);
}

// The outer mask lets through x 0 to 39 and 80 to 119. The inner one lets through the whole row
// below y 20, and above it only x from 140. Red needs both: at (150, 25) the inner mask is open
// but the outer one is not, so the pixel stays black. Green hangs under the outer mask alone.
TEST_F(Masks, NestAndEndWithTheirGroup) {
    const Ref<SpriteMask> outer = scene().Create()->AddComponent<SpriteMask>();
    outer->setSprite(PaintedSprite("W.W.", 40));
    const Ref<SpriteMask> inner = outer->object().CreateChild("Inner")->AddComponent<SpriteMask>();
    inner->setSprite(PaintedSprite(".......WWW/WWWWWWWWWW", 20));
    AddBox(kEverywhere, {1, 0, 0}, &inner->object());
    AddBox({0, 30, 200, 5}, {0, 1, 0}, &outer->object());

    const Ref<SpriteMask> window = scene().Create()->AddComponent<SpriteMask>();
    window->object().setPosition({100, 80, 0});
    // A mask with a size and no sprite is a rectangle centred on its object, here x 90 to 109 and
    // y 75 to 84.
    window->setSize({20, 10});
    AddBox({-100, -80, 200, 100}, {0, 0, 1}, &window->object());
    // Lies over a gap in the outer mask but outside its hierarchy, so it must show in full.
    AddBox({50, 0, 5, 5}, {1, 1, 1});

    const struct {
        int x, y;
        Color32 expected;
    } cases[] = {
        {20, 10, kRed},   {100, 10, kRed},  {60, 10, kBlack}, {20, 25, kBlack}, {150, 25, kBlack}, {180, 10, kBlack},
        {20, 32, kGreen}, {60, 32, kBlack}, {90, 75, kBlue},  {109, 84, kBlue}, {110, 84, kBlack}, {52, 2, kWhite},
    };
    Shoot();
    for (const auto& [x, y, expected] : cases) {
        EXPECT_EQ(Pixel(x, y), expected) << x << ", " << y;
    }

    inner->setSprite(PaintedSprite(".", 100));
    EXPECT_EQ(ShootPixel(20, 10), kBlack);
}

TEST_F(Masks, AClipAreaConfinesWhatIsBelowItWhereverThatSorts) {
    // A window with a red box below it that sorts above a green one outside it, and in it a narrower area whose blue
    // box sorts above both: blue shows only where both areas let it through.
    const Ref<SceneObject> window =
        Build(R"({"position": [40, 60], "behaviours": [{"behaviour": "ClipArea", "offset": [20, 10], "size": [40, 20]}],
        "children": [{"name": "Narrow", "behaviours": [{"behaviour": "ClipArea", "offset": [5, 10], "size": [10, 40]}]}]})");
    const Ref<ClipArea> area = window->GetComponent<ClipArea>();
    // Children are placed relative to the window at (40, 60), so this offset makes a box cover the
    // whole screen again. The window's area spans x 40 to 80 and y 60 to 80, the narrow one x 40
    // to 50 and y 50 to 90.
    const Rect everywhereFromWindow{-40, -60, kWidth, kHeight};
    AddBox(everywhereFromWindow, {1, 0, 0}, window.get())->setSortingOrder(2);
    AddBox(kEverywhere, {0, 1, 0})->setSortingOrder(1);
    AddBox(everywhereFromWindow, {0, 0, 1}, window->Find("Narrow").get())->setSortingOrder(3);

    const struct {
        int x, y;
        Color32 expected;
    } cases[] = {
        {45, 65, kBlue},  {55, 65, kRed},   {79, 79, kRed},   {45, 85, kGreen},
        {80, 65, kGreen}, {39, 65, kGreen}, {55, 59, kGreen}, {5, 5, kGreen},
    };
    Shoot();
    for (const auto& [x, y, expected] : cases) {
        EXPECT_EQ(Pixel(x, y), expected) << x << ", " << y;
    }

    // The area now reaches down to y -30, so only the narrow one's lower edge at y 50 still limits
    // blue.
    area->setSize({200, 200});
    Shoot();
    EXPECT_EQ(Pixel(120, 65), kRed) << "a wider area";
    EXPECT_EQ(Pixel(45, 55), kBlue) << "a wider area";
    area->setEnabled(false);
    Shoot();
    EXPECT_EQ(Pixel(5, 5), kRed) << "an area turned off";
    EXPECT_EQ(Pixel(45, 45), kRed) << "the inner area still holds";
}

TEST_F(Masks, AShapedClipAreaShowsWhatCrossesItsPiecesOnceInEach) {
    // An L of two pieces that meet on the centres of a column of pixels, and a translucent box over all of it: within
    // the L the box is blended once, on the seam too, and outside it not at all.
    const Ref<SceneObject> window = Build(
        R"({"position": [10, 0], "behaviours": [{"behaviour": "ClipArea", "offset": [40, 50], "size": [20, 20]}]})");
    const Ref<ClipArea> area = window->GetComponent<ClipArea>();
    // The pieces are relative to the window at x 10, so the seam falls on x 50.5, the centre of
    // pixel column 50. That column must belong to exactly one piece: counted in both it would be
    // blended twice, and in neither it would stay green.
    area->setShape({Rect::FromMinMax({10, 20}, {40.5f, 40}), Rect::FromMinMax({40.5f, 20}, {60, 80})});
    AddBox(kEverywhere, {0, 1, 0})->setSortingOrder(1);
    AddBox({-10, 0, kWidth, kHeight}, {1, 0, 0, 0.5f}, window.get())->setSortingOrder(2);

    Shoot();
    const Color32 blended = Pixel(30, 30);
    EXPECT_NE(blended, kGreen);
    for (const auto& [x, y] : {std::pair{49, 30}, {50, 30}, {51, 30}, {60, 30}, {60, 75}, {20, 20}}) {
        EXPECT_EQ(Pixel(x, y), blended) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{30, 45}, {19, 30}, {75, 30}, {60, 85}, {60, 19}, {5, 5}}) {
        EXPECT_EQ(Pixel(x, y), kGreen) << x << ", " << y;
    }

    // The new parent's area ends at y 50 and must cut the shape as it would a plain rectangle.
    window->SetParent(
        Build(R"({"behaviours": [{"behaviour": "ClipArea", "offset": [100, 25], "size": [200, 50]}]})").get());
    Shoot();
    EXPECT_EQ(Pixel(60, 45), blended) << "within an area above it";
    EXPECT_EQ(Pixel(60, 55), kGreen) << "beyond an area above it";
    // A shape with no pieces hides everything, whereas clearShape drops the shape and brings back
    // the rectangle of offset and size, x 40 to 60 and y 40 to 60.
    area->setShape({});
    EXPECT_EQ(ShootPixel(30, 30), kGreen) << "an empty shape";
    area->clearShape();
    Shoot();
    EXPECT_EQ(Pixel(50, 45), blended) << "back to the rectangle";
    EXPECT_EQ(Pixel(30, 30), kGreen) << "back to the rectangle";
}

TEST_F(Masks, AShapedClipAreaBlendsWhatLiesWithinItsPiecesOnceAcrossASeam) {
    // The L above, and over it translucent blue boxes: one that crosses the seam within the pieces, which the scissor
    // alone keeps, one that spans the L's notch, whose box lies within the pieces' box, and one within a single piece
    // to tell what blending once gives.
    const Ref<SceneObject> window = Build(
        R"({"position": [10, 0], "behaviours": [{"behaviour": "ClipArea", "offset": [40, 50], "size": [20, 20]}]})");
    window->GetComponent<ClipArea>()->setShape(
        {Rect::FromMinMax({10, 20}, {40.5f, 40}), Rect::FromMinMax({40.5f, 20}, {60, 80})});
    AddBox(kEverywhere, {0, 1, 0})->setSortingOrder(1);
    AddBox({-10, 0, kWidth, kHeight}, {1, 0, 0, 0.5f}, window.get())->setSortingOrder(2);
    for (const Rect& box : {Rect{30, 24, 20, 8}, Rect{30, 36, 20, 10}, Rect{45, 60, 10, 10}}) {
        AddBox(box, {0, 0, 1, 0.5f}, window.get())->setSortingOrder(3);
    }

    Shoot();
    // Taken inside the box that lies in a single piece, where nothing can be blended twice, and so
    // the measure for the pixels around the seam.
    const Color32 once = Pixel(60, 65);
    for (const auto& [x, y] : {std::pair{40, 28}, {49, 28}, {50, 28}, {51, 28}, {59, 28}, {45, 37}, {55, 42}}) {
        EXPECT_EQ(Pixel(x, y), once) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{45, 40}, {45, 42}, {49, 45}}) {
        EXPECT_EQ(Pixel(x, y), kGreen) << x << ", " << y << ": in the notch";
    }
    // Five boxes in two calls: neither the seam nor the notch may cost a call for each piece or
    // box.
    EXPECT_EQ(rendering().device().drawCallCount(), 2U);
}

TEST_F(Masks, AShapeWithinAClipAreaOfItsOutlineKeepsToThatAreasPixelsAndBatches) {
    // A board's cells within its field, whose right edge runs through the centres of a column of pixels, as it does on
    // some screens: boxes of one texture that overlap and sort in turn within the field, within the cells and within
    // the field again are drawn in one batch, and the cells show in every column of the field.
    const Ref<SceneObject> field =
        Build(R"({"behaviours": [{"behaviour": "ClipArea", "offset": [50.25, 50], "size": [60.5, 60]}]})");
    const Ref<ClipArea> cells = field->CreateChild("Cells")->AddComponent<ClipArea>();
    AddBox(kEverywhere, {1, 0, 0, 0.5f}, field.get())->setSortingOrder(1);
    AddBox(kEverywhere, {0, 1, 0, 0.5f}, &cells->object())->setSortingOrder(2);
    AddBox(kEverywhere, {0, 0, 1, 0.5f}, field.get())->setSortingOrder(3);
    // Both shapes fill the same outline as the field, x 20 to 80.5 and y 20 to 80. The second
    // splits its right half at y 50, so the pixels at y 30 and y 70 check the last column in each
    // of the two right-hand pieces.
    const std::vector<Rect> shapes[] = {
        {Rect::FromMinMax({20, 20}, {80.5f, 80})},
        {Rect::FromMinMax({20, 20}, {50, 80}), Rect::FromMinMax({50, 20}, {80.5f, 50}),
         Rect::FromMinMax({50, 50}, {80.5f, 80})},
    };
    for (const std::vector<Rect>& shape : shapes) {
        cells->setShape(shape);
        Shoot();
        EXPECT_EQ(rendering().device().drawCallCount(), 1U) << shape.size() << " pieces";
        EXPECT_EQ(Pixel(80, 30), Pixel(79, 30)) << shape.size() << " pieces: the field's last column";
        EXPECT_EQ(Pixel(80, 70), Pixel(79, 70)) << shape.size() << " pieces: the field's last column";
        EXPECT_NE(Pixel(81, 30), Pixel(80, 30)) << shape.size() << " pieces: beyond the field";
    }
}

// Throws with a clip and a mask still open, the state that would do the most harm to whatever is
// drawn next.
class FailingRenderer final : public Renderer {
    void Draw(DrawList& list, const Camera&) override {
        list.PushClip({});
        list.BeginMask();
        throw InvalidOperationException("out of ink");
    }
};

TEST_F(Masks, ARendererThatThrowsSpoilsNothingElse) {
    scene().Create()->AddComponent<FailingRenderer>();
    AddBox(kEverywhere, {1, 0, 0});
    // Announced before the shot, as the exception is reported as an error while drawing and must
    // not end the frame. The box must then appear untouched by the open clip and mask.
    ExpectError("out of ink");
    EXPECT_EQ(ShootPixel(5, 5), kRed);
}

}  // namespace
}  // namespace platform
