/*
 * Draws canvases, takes a picture of the screen and compares single pixels with expected colours.
 * ColorsAt turns each point into one letter, so a check reads as a short string in the order of
 * its points. The boxes are in plain colours on a black background, so a letter tells which
 * graphic is on top there, or K that none is.
 */
#include "platform/render/render_system.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas_fixture.h"
#include "platform/ui/graphics/effects.h"
#include "platform/ui/graphics/label.h"

namespace platform {
namespace {

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureGreen{0, 1, 0, 1};

class CanvasDrawing : public CanvasFixture {
protected:
    /// One letter for each point: R, G, B, W, K (black), h (half white) or "?".
    std::string ColorsAt(const std::vector<Vec2>& points) {
        // The colours lie much further apart than the tolerance below, so a pixel can match only
        // one of them.
        constexpr std::pair<char, Color32> kNames[] = {{'R', {255, 0, 0}},     {'G', {0, 255, 0}},
                                                       {'B', {0, 0, 255}},     {'K', {0, 0, 0}},
                                                       {'W', {255, 255, 255}}, {'h', {128, 128, 128}}};
        const Bitmap picture = engine().Get<RenderSystem>().TakePicture();
        std::string letters;
        for (const Vec2 point : points) {
            // Points count from the bottom and picture rows from the top: in a picture 1080 high,
            // y = 50 is row 1029.
            const Color32 seen =
                picture.At(static_cast<int>(point.x), picture.height() - 1 - static_cast<int>(point.y));
            // Stands for an unknown colour until one of the names below replaces it.
            letters += '?';
            for (const auto& [letter, color] : kNames) {
                // The channel that is furthest off decides; alpha is left out.
                if (std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}) <
                    4) {
                    letters.back() = letter;
                }
            }
        }
        return letters;
    }
};

TEST_F(CanvasDrawing, GroupsFadeAndSortedCanvasesRise) {
    SceneObject& faded = AddRect("Faded", {0, 0, 300, 100});
    faded.AddComponent<CanvasGroup>()->setAlpha(0.5f);
    AddBox("Plain", {0, 0, 100, 100}, {}, &faded);
    AddBox("Sorted", {100, 0, 100, 100}, {}, &faded).object().AddComponent<Canvas>()->setOverrideSorting(true);
    const Ref<Canvas> nested = AddBox("Nested", {200, 0, 100, 100}, kPureRed).object().AddComponent<Canvas>();
    AddBox("Later", {200, 0, 100, 100}, kPureGreen);
    // White at half alpha over black gives "h", also for the canvas with its own sorting, which
    // still fades with the group above it. The nested canvas without such sorting keeps its place
    // in the hierarchy, so the later green box covers it.
    EXPECT_EQ(ColorsAt({{50, 50}, {150, 50}, {250, 50}}), "hhG");
    nested->setOverrideSorting(true);
    EXPECT_EQ(ColorsAt({{250, 50}}), "R");
    canvas().setEnabled(false);
    EXPECT_EQ(ColorsAt({{50, 50}, {150, 50}, {250, 50}}), "KKK");
}

TEST_F(CanvasDrawing, AHiddenWindowCanBeShownAsItsOwnPicture) {
    AddBox("Backdrop", {0, 0, 100, 100}, kPureGreen);
    SceneObject& window = AddRect("Window", {0, 0, 1920, 1080});
    window.AddComponent<Canvas>()->setOverrideSorting(true);
    AddBox("Panel", {200, 0, 100, 100}, kPureRed, &window);

    const Ref<Camera> copy = scene().Create("RenderingCamera")->AddComponent<Camera>();
    // The inactive camera draws nothing by itself; the picture is made by the one call to Render.
    copy->object().SetActive(false);
    // Copying comes first, since the lines after it set where this camera must differ.
    copy->CopyFrom(camera());
    copy->setBackgroundColor(Color::Clear());
    copy->setCullingMask(1U << layers::kRendering);
    copy->setTargetTexture(Make<RenderTexture>(PixelSize{1920, 1080}));
    // The canvas is lent to the copy for one drawing. Camera and layer both have to be changed
    // back before the screen is drawn again, or the window would not be hidden.
    canvas().setWorldCamera(copy);
    window.setLayer(layers::kRendering);
    copy->Render();
    canvas().setWorldCamera(Self(&camera()));
    window.setLayer(layers::kHidden);

    // The picture is a child of the hidden window, yet it must show, as it has its own canvas and
    // is back on the UI layer.
    SceneObject& picture = AddRect("RawImage", {500, 0, 1920, 1080}, &window);
    picture.setLayer(layers::kUI);
    picture.AddComponent<Canvas>();
    picture.AddComponent<RawImage>()->setTexture(copy->targetTexture());
    // The picture starts at x = 500, so the panel at 200 to 300 appears at 700 to 800. At 550 the
    // picture is clear, because the backdrop was not on the layer that the copy draws.
    EXPECT_EQ(ColorsAt({{50, 50}, {250, 50}, {550, 50}, {750, 50}}), "GKKR");
}

TEST_F(CanvasDrawing, AFillGrowsFromItsOrigin) {
    Image& image = AddBox("Dial", {0, 0, 200, 200});
    image.setType(ImageType::Filled);
    const std::pair<Fill, const char*> cases[] = {
        {{FillMethod::Linear, FillOrigin::Left, true, 0.5f}, "KKWW"},
        {{FillMethod::Linear, FillOrigin::Bottom, true, 0.5f}, "KWWK"},
        {{FillMethod::Radial, FillOrigin::Top, true, 0.25f}, "WKKK"},
        {{FillMethod::Radial, FillOrigin::Top, false, 0.75f}, "KWWW"},
        {{FillMethod::Radial, FillOrigin::Right, true, 1}, "WWWW"},
        {{FillMethod::Radial, FillOrigin::Right, true, 0}, "KKKK"},
    };
    // The points go clockwise from the top right corner. A quarter from the top, clockwise, fills
    // just the first of them; three quarters the other way fill all but that one.
    for (const auto& [fill, clockwiseFromTopRight] : cases) {
        image.setFill(fill);
        EXPECT_EQ(ColorsAt({{190, 180}, {190, 20}, {10, 20}, {10, 180}}), clockwiseFromTopRight);
    }
}

TEST_F(CanvasDrawing, ATrimmedSpriteKeepsItsPlaceAtNativeSizeAndWhenFilled) {
    Image& image = AddBox("Bar", {95, 45, 10, 10});
    image.setSprite(Make<Sprite>(Make<Texture>(Bitmap({100, 100}, {0, 0, 255})),
                                 SpriteLayout{.rect = {0, 0, 100, 100}, .size = {200, 100}, .trimOffset = {50, 0}}));
    // The native size is the untrimmed 200x100, so about its middle (100, 50) the box grows to
    // span 0 to 200, with the blue part at 50 to 150.
    image.SetNativeSize();
    const std::vector<Vec2> along{{40, 50}, {60, 50}, {110, 50}, {130, 50}, {160, 50}};
    EXPECT_EQ(ColorsAt(along), "KBBBK");
    image.setType(ImageType::Filled);
    image.setFillAmount(0.6f);
    // The fill covers 0.6 of the full 200 units and so ends at 120, between the third and fourth
    // points. Measured on the blue part alone it would end at 110.
    EXPECT_EQ(ColorsAt(along), "KBBKK");
}

TEST_F(CanvasDrawing, MasksConfineWhatLiesBelowThem) {
    Image& shape = AddBox("Shape", {100, 0, 200, 100});
    shape.setType(ImageType::Filled);
    shape.setFillAmount(0.5f);
    // In screen units the content spans 0 to 400 across and 0 to 50 upwards, so it reaches past
    // the shape on both sides.
    AddBox("Content", {-100, 0, 400, 50}, kPureRed, &shape.object());
    const std::vector<Vec2> points{{50, 20}, {150, 20}, {250, 20}, {150, 80}};

    const Ref<RectMask> clip = shape.object().AddComponent<RectMask>();
    // A RectMask clips to the whole rectangle, 100 to 300, even where the half-filled shape draws
    // nothing.
    EXPECT_EQ(ColorsAt(points), "KRRW");
    clip->Destroy();
    shape.object().AddComponent<Mask>()->setShowMaskGraphic(false);
    // A Mask clips to what the shape really fills, 100 to 200, so the third point goes black; the
    // last does too, because the shape itself is no longer shown.
    EXPECT_EQ(ColorsAt(points), "KRKK");
}

TEST_F(CanvasDrawing, LettersWearTheirOutlineShadowAndTagColourAndFadeAsOne) {
    const Ref<Label> label = AddRect("Label", {0, 0, 1000, 600}).AddComponent<Label>();
    label->setFontSize(400);
    label->setText("I <color=#00f>I");
    label->setFontMaterial(
        {.outlineWidth = 20, .outlineColor = kPureRed, .shadowColor = kPureGreen, .shadowOffset = {0, -30}});
    // Finds the middle of a letter's foot on the screen. Glyph positions count from the middle of
    // the label, which is at (500, 300). The space is a glyph as well, so the second letter has
    // index 2.
    const auto footOf = [&](std::size_t index) {
        const PlacedGlyph& glyph = label->layout().glyphs[index];
        return Vec2(500 + glyph.advance / 2, 300) + glyph.position;
    };
    const auto below = [&](float depth) { return footOf(0) - Vec2(0, depth); };
    // Going down from the foot, the outline reaches 20 units. The shadow is that outlined letter
    // moved 30 down, so it shows from 20 to 50, and 52 is background. The last point is inside the
    // second letter, which its tag turns blue.
    EXPECT_EQ(ColorsAt({below(-2), below(2), below(18), below(22), below(48), below(52), footOf(2) + Vec2(0, 50)}),
              "WRRGGKB");

    label->setFontMaterial({.outlineWidth = 20, .outlineColor = kPureRed});
    label->setColor({1, 1, 1, 0.5f});
    // The letter has to cover its outline before the whole is faded. Fading each by itself would
    // let red shine through the white, and the result would be "?".
    EXPECT_EQ(ColorsAt({below(-50)}), "h");
}

}  // namespace
}  // namespace platform
