/*
 * Builds a single scene that shows the engine's drawing, animation and user interface features
 * side by side, and reports clicks on it in a status line. The constructor paints a page of
 * shapes, registers it with its atlas and a skeleton as asset files, expands the scene's JSON and
 * instantiates it, then attaches handlers and starts the endless motion. Assets must be registered
 * before the scene is made, since the JSON names sprites by their paths. Handlers end in `Report`,
 * which writes the label that `status` reads back. `Wire` also records targets, each with an
 * object and the status its handler writes, and `ScreenCentre` turns such an object into a screen
 * point.
 */
#include "gallery/gallery_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "base/json.h"
#include "harness/test_fonts.h"
#include "platform/host/engine.h"
#include "platform/iso/iso_world.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

namespace platform {
namespace {

// The side of an atlas cell in pixels. A shape sits in the middle of its cell with (128 - 112) / 2
// = 8 pixels on each side; `AtlasJson` has that 8 written out, so it must change along with either
// size.
constexpr int kCell = 128;
// The side of a shape in pixels. `Checker` relies on it being a multiple of its 28-pixel squares,
// and the polygon collider of the kite in `kScene` follows the diamond's outline by hand, so
// neither adapts to a new value.
constexpr int kShape = 112;

/// The shapes of the atlas, one to a cell of its page, in this order.
enum class GalleryShape { Disc, Frame, Diamond, Ring, Checker, Spark, Count };

// Indexed by the values of `GalleryShape`, so both must keep the same order: the painter picks a
// cell by the enum and `AtlasJson` names that cell from here. The scene and the pendulum refer to
// these names after the `#` in a sprite's path.
constexpr std::string_view kShapeNames[] = {"Disc", "Frame", "Diamond", "Ring", "Checker", "Spark"};

/// How much of the pixel at (x, y), measured from the cell's centre, the shape covers, and in which colour.
Color32 ShapePixel(GalleryShape shape, float x, float y) {
    // Distance from the cell's centre. The round shapes are drawn from it alone, which makes them
    // the same at any angle.
    const float radius = std::hypot(x, y);
    // Turns a signed distance from the outline, positive inside, into an alpha that fades over one
    // pixel. On the outline itself 0 + 0.5 gives 127; half a pixel inside gives 255 and half a
    // pixel outside gives 0. The clamp keeps the product within a byte before the cast.
    const auto edge = [](float distanceInside) {
        return static_cast<std::uint8_t>(std::clamp(distanceInside + 0.5f, 0.0f, 1.0f) * 255);
    };
    switch (shape) {
        case GalleryShape::Disc:
            return {250, 196, 60, edge(kShape / 2.0f - radius)};
        // Distance to the nearest side of the square, hence the larger of the two offsets. The
        // purple band is 20 pixels wide, and the 24-pixel border in `AtlasJson` takes it in whole,
        // with 4 pixels of the flat middle. Slicing therefore stretches plain colour and leaves
        // the corners undistorted.
        case GalleryShape::Frame: {
            const float inside = kShape / 2.0f - std::max(std::abs(x), std::abs(y));
            return inside < 20 ? Color32{90, 60, 140, edge(inside)} : Color32{235, 225, 245, 255};
        }
        // |x| + |y| = 56 is a square standing on its corner. The sum grows faster than the true
        // distance across a slanted side, so the fade there is about 0.7 of a pixel wide instead
        // of one.
        case GalleryShape::Diamond:
            return {60, 200, 190, edge(kShape / 2.0f - std::abs(x) - std::abs(y))};
        // A band between radius 28 and radius 56: the smaller of the distances to the two circles
        // decides. At radius 42 both are 14, so the pixel is opaque; at radius 20 the inner one is
        // -8, so it is clear.
        case GalleryShape::Ring:
            return {235, 90, 140, edge(std::min(kShape / 2.0f - radius, radius - kShape / 4.0f))};
        case GalleryShape::Checker: {
            // Flooring matters because coordinates run negative: a bare cast would take both -0.5
            // and 0.5 to 0 and merge the squares on either side of the centre. Squares number -2
            // to 1 along each axis, an even count, so the left edge continues the right edge's
            // pattern when the sprite is tiled. Comparing with 0 also holds for negative sums,
            // where the remainder can be -1.
            const bool even = (static_cast<int>(std::floor(x / 28)) + static_cast<int>(std::floor(y / 28))) % 2 == 0;
            return even ? Color32{70, 150, 230, 255} : Color32{240, 240, 240, 255};
        }
        // `Spark` lands here: white, with alpha falling in a straight line from the centre to
        // nothing at radius 56. At radius 28 it is 127. The clamp matters in the corners, where
        // the radius exceeds 56 and the difference turns negative.
        default:
            return {255, 255, 255, static_cast<std::uint8_t>(255 * std::clamp(1 - radius / (kShape / 2.0f), 0.f, 1.f))};
    }
}

/// Sprites on one page, with their edge pixels repeated into the gaps between them.
Bitmap PaintAtlasPage() {
    // One row of cells, as wide as `Count` of them: 6 x 128 = 768 pixels by 128. Because the width
    // comes from `Count`, the cell number computed below stays under it.
    Bitmap page({kCell * static_cast<int>(GalleryShape::Count), kCell});
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const int cell = x / kCell;
            // The centre of a shape's outermost pixel: 56 - 0.5 = 55.5. Clamping to pixel centres,
            // not to the outline at 56, makes the gap repeat the edge pixel exactly.
            const float half = kShape / 2.0f - 0.5f;
            // Adding 0.5 measures from the middle of the pixel. Column 0 of a cell gives -63.5 and
            // is clamped to -55.5, the value that column 8 has by itself, so columns 0 to 7 copy
            // the shape's first column. Without that, smooth sampling at a sprite's edge would
            // blend in whatever lies in the gap.
            const float localX = std::clamp(static_cast<float>(x % kCell) - kCell / 2.0f + 0.5f, -half, half);
            // Rows are counted from the top while y points up, so the sign is reversed: row 0
            // gives 63.5, clamped to 55.5. The gap above and below is filled as it is at the
            // sides.
            const float localY = std::clamp(kCell / 2.0f - 0.5f - static_cast<float>(y), -half, half);
            page.Row(y)[x] = ShapePixel(static_cast<GalleryShape>(cell), localX, localY);
        }
    }
    return page;
}

// Describes the page that `PaintAtlasPage` draws, one sprite per name. In the format strings
// doubled braces come out as single ones, which is how the JSON gets its own.
std::string AtlasJson() {
    std::string sprites;
    for (std::size_t i = 0; i < std::size(kShapeNames); ++i) {
        // Only the frame has a border, and it is the sprite that the scene draws sliced.
        const std::string_view border =
            i == static_cast<std::size_t>(GalleryShape::Frame) ? "[24, 24, 24, 24]" : "[0, 0, 0, 0]";
        // The rectangle skips the 8-pixel gap. `Frame`, at index 1, gets [136, 8, 112, 112]. The
        // gap is the same above and below, so the 8 is right whichever edge y is counted from. The
        // comma comes before each sprite but the first, since JSON allows none after the last.
        sprites += fmt::format(R"({}"{}": {{"rect": [{}, 8, {}, {}], "border": {}}})", i ? ", " : "", kShapeNames[i],
                               i * kCell + 8, kShape, kShape, border);
    }
    return fmt::format(R"({{"pages": ["Gallery/Shapes.png"], "sprites": {{{}}}}})", sprites);
}

/// A swinging arm with a hand, which says "Tick" at either end of its swing.
constexpr std::string_view kPendulum = R"({
    "bones": [{"name": "arm", "rotation": -90}, {"name": "hand", "parent": "arm", "x": 120}],
    "slots": [{"name": "arm", "bone": "arm", "sprite": "Gallery/Shapes.atlas#Frame", "x": 60, "scaleX": 1.2,
               "scaleY": 0.3},
              {"name": "hand", "bone": "hand", "sprite": "Gallery/Shapes.atlas#Disc", "scale": 0.6}],
    "animations": [{"name": "Swing", "duration": 2,
                    "bones": {"arm": {"rotation": [[0, -35], [1, 35], [2, -35]]}},
                    "slots": {"hand": {"color": [[0, "#ffffff"], [1, "#ff8080"], [2, "#ffffff"]]}},
                    "events": [[0, "Tick"], [1, "Tick"]]}]})";

// The whole scene. An object's "rect": [x, y, width, height] stands for a RectTransform centred on its parent's centre.
constexpr std::string_view kScene = R"({"name": "Gallery", "children": [
  {"name": "Main Camera", "position": [0, 0, -10], "behaviours": [
    {"behaviour": "Camera", "orthographicSize": 5.4, "layers": ["Default"], "backgroundColor": "#1d2440"}]},
  {"name": "UICamera", "position": [0, 0, -10], "behaviours": [
    {"behaviour": "Camera", "orthographicSize": 5.4, "depth": 1, "layers": ["UI"], "clear": "Nothing"}]},
  {"name": "Snapshot Camera", "position": [-1.3, 3.4, -10], "behaviours": [
    {"behaviour": "Camera", "orthographicSize": 1.2, "layers": ["Default"], "backgroundColor": "#303858"}]},

  {"name": "Atlas", "position": [-8, 3.3], "scale": [0.75, 0.75], "children": [
    {"name": "Disc", "position": [-0.6, 0.55], "behaviours": [
      {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Disc"}]},
    {"name": "Diamond", "position": [0.6, 0.55], "scale": [-0.8, 1.1], "behaviours": [
      {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Diamond", "flipY": true}]},
    {"name": "Ring", "position": [-0.6, -0.6], "behaviours": [
      {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Ring"}]},
    {"name": "Spark", "position": [0.6, -0.6], "behaviours": [
      {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Spark", "color": "#ffe070", "blend": "Additive"}]}]},
  {"name": "Sliced", "position": [-5.5, 3.4], "behaviours": [
    {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Frame", "drawMode": "Sliced", "size": [2, 1.4]}]},
  {"name": "Tiled", "position": [-3.2, 3.4], "behaviours": [
    {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Checker", "drawMode": "Tiled", "size": [2, 1.4]}]},
  {"name": "Mesh", "position": [-1, 3.4]},
  {"name": "Particles", "position": [1.3, 2.9], "behaviours": [
    {"behaviour": "ParticleSystem", "sprites": ["Gallery/Shapes.atlas#Spark", "Gallery/Shapes.atlas#Diamond"],
     "blend": "Additive", "rate": 40, "lifetime": [0.8, 1.4], "speed": [1.2, 2.2], "direction": [60, 120],
     "size": [0.1, 0.3], "spin": [-180, 180], "gravity": [0, -1.5], "colors": ["#ffd060", "#ff4080", "#4060ff00"],
     "scales": [1, 0.4]}]},
  {"name": "Trail", "position": [3.6, 3.4], "children": [
    {"name": "Comet", "position": [0.8, 0], "behaviours": [
      {"behaviour": "TrailRenderer", "sprite": "Gallery/Shapes.atlas#Spark", "time": 0.6, "widths": [0.3, 0],
       "colors": ["#80e0ff", "#8040ff00"]},
      {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Disc", "sortingOrder": 1}]}]},
  {"name": "Sprite Mask", "position": [5.9, 3.4], "behaviours": [
    {"behaviour": "SpriteMask", "sprite": "Gallery/Shapes.atlas#Ring"}], "scale": [1.4, 1.4], "children": [
    {"name": "Masked", "behaviours": [
      {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Checker", "drawMode": "Tiled", "size": [2, 2]}]}]},
  {"name": "Skeleton", "position": [8.4, 4.0], "behaviours": [
    {"behaviour": "SkeletonAnimation", "skeletonData": "Gallery/Pendulum.asset", "animation": "Swing", "loop": true}]},

  {"name": "Crate", "position": [-8.2, 1.2], "behaviours": [
    {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Frame", "drawMode": "Sliced", "size": [1.6, 1.2]},
    {"behaviour": "BoxCollider2D", "size": [1.6, 1.2]}]},
  {"name": "Kite", "position": [-6, 1.2], "behaviours": [
    {"behaviour": "SpriteRenderer", "sprite": "Gallery/Shapes.atlas#Diamond"},
    {"behaviour": "PolygonCollider2D", "points": [[0.56, 0], [0, 0.56], [-0.56, 0], [0, -0.56]]}]},
  {"name": "Iso", "behaviours": [
    {"behaviour": "IsoWorld", "tileSize": 0.4, "tileRatio": 0.5, "tileHeight": 0.4}], "children": [
    {"name": "Floor", "behaviours": [{"behaviour": "SortingGroup", "sortingOrder": -1}]}]},

  {"name": "Canvas", "layer": "UI", "behaviours": [{"behaviour": "Canvas"}], "children": [
    {"name": "Title", "rect": [0, 500, 1200, 70], "behaviours": [
      {"behaviour": "Label", "text": "Engine gallery", "fontSize": 52,
       "fontMaterial": {"outlineWidth": 3, "outlineColor": "#402060", "shadowColor": "#00000080"}}]},
    {"name": "Captions", "children": [
      {"rect": [-800, 420, 260, 40], "behaviours": [{"behaviour": "Label", "text": "atlas sprites", "fontSize": 26}]},
      {"rect": [-550, 420, 220, 40], "behaviours": [{"behaviour": "Label", "text": "sliced", "fontSize": 26}]},
      {"rect": [-320, 420, 220, 40], "behaviours": [{"behaviour": "Label", "text": "tiled", "fontSize": 26}]},
      {"rect": [-100, 420, 220, 40], "behaviours": [{"behaviour": "Label", "text": "mesh", "fontSize": 26}]},
      {"rect": [130, 420, 220, 40], "behaviours": [{"behaviour": "Label", "text": "particles", "fontSize": 26}]},
      {"rect": [360, 420, 220, 40], "behaviours": [{"behaviour": "Label", "text": "trail", "fontSize": 26}]},
      {"rect": [590, 420, 220, 40], "behaviours": [{"behaviour": "Label", "text": "sprite mask", "fontSize": 26}]},
      {"name": "Ticks", "rect": [780, 420, 260, 40], "behaviours": [
        {"behaviour": "Label", "text": "skeleton", "fontSize": 26}]},
      {"rect": [-820, 30, 220, 40], "behaviours": [{"behaviour": "Label", "text": "box collider", "fontSize": 26}]},
      {"rect": [-600, 30, 220, 40], "behaviours": [{"behaviour": "Label", "text": "polygon", "fontSize": 26}]},
      {"rect": [0, 160, 220, 40], "behaviours": [{"behaviour": "Label", "text": "iso world", "fontSize": 26}]},
      {"rect": [-330, 10, 320, 40], "behaviours": [{"behaviour": "Label", "text": "render target", "fontSize": 26}]},
      {"rect": [430, 10, 260, 40], "behaviours": [{"behaviour": "Label", "text": "canvas skeleton", "fontSize": 26}]},
      {"rect": [-800, -50, 220, 40], "behaviours": [{"behaviour": "Label", "text": "button", "fontSize": 26}]},
      {"rect": [-470, -50, 360, 40], "behaviours": [{"behaviour": "Label", "text": "toggle group", "fontSize": 26}]},
      {"rect": [-40, -50, 340, 40], "behaviours": [{"behaviour": "Label", "text": "slider", "fontSize": 26}]},
      {"rect": [360, -50, 360, 40], "behaviours": [{"behaviour": "Label", "text": "text input", "fontSize": 26}]},
      {"rect": [800, -20, 260, 40], "behaviours": [{"behaviour": "Label", "text": "scroll view", "fontSize": 26}]},
      {"rect": [-850, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "sliced", "fontSize": 26}]},
      {"rect": [-670, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "tiled", "fontSize": 26}]},
      {"rect": [-490, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "linear fill", "fontSize": 26}]},
      {"rect": [-310, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "radial, faded",
                                                      "fontSize": 26}]},
      {"rect": [-130, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "grey", "fontSize": 26}]},
      {"rect": [40, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "native size", "fontSize": 26}]},
      {"rect": [220, -220, 170, 40], "behaviours": [{"behaviour": "Label", "text": "mask", "fontSize": 26}]}]},

    {"name": "Snapshot", "rect": [-330, 130, 320, 180], "behaviours": [{"behaviour": "RawImage"}]},
    {"name": "Canvas Skeleton", "rect": [430, 200, 10, 10], "behaviours": [
      {"behaviour": "SkeletonGraphic", "skeletonData": "Gallery/Pendulum.asset", "animation": "Swing", "loop": true,
       "timeScale": 0.5, "color": "#a0ffa0"}]},
    {"name": "Rich Text", "rect": [760, 110, 340, 190], "behaviours": [
      {"behaviour": "Image", "color": "#00000060", "raycastTarget": false}], "children": [
      {"name": "Text", "rect": [0, 0, 320, 180], "behaviours": [
        {"behaviour": "Label", "fontSize": 26, "alignment": "TopLeft",
         "text": "Labels wrap, <color=#ffd060>colour</color> words and\n<indent=40>indent lines that begin inside the tag, like this one, which runs on.</indent>"}]}]},

    {"name": "Button", "rect": [-800, -110, 220, 80], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Frame", "type": "Sliced", "color": "#ffd890"},
      {"behaviour": "Button", "pressedScale": 0.94}], "children": [
      {"name": "Label", "rect": [0, 0, 200, 70], "behaviours": [
        {"behaviour": "Label", "text": "Press", "fontSize": 36, "color": "#402060"}]}]},

    {"name": "Toggles", "rect": [-470, -110, 360, 70], "behaviours": [
      {"behaviour": "ToggleGroup"},
      {"behaviour": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}], "children": [
      {"name": "A", "rect": [0, 0, 100, 60], "behaviours": [
        {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Frame", "type": "Sliced"},
        {"behaviour": "Toggle", "isOn": true, "graphic": "Check:Image", "group": "..:ToggleGroup"}], "children": [
        {"name": "Check", "rect": [0, 0, 44, 44], "behaviours": [
          {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Disc", "raycastTarget": false}]}]},
      {"name": "B", "rect": [0, 0, 100, 60], "behaviours": [
        {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Frame", "type": "Sliced"},
        {"behaviour": "Toggle", "graphic": "Check:Image", "group": "..:ToggleGroup"}], "children": [
        {"name": "Check", "rect": [0, 0, 44, 44], "behaviours": [
          {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Disc", "raycastTarget": false}]}]},
      {"name": "C", "rect": [0, 0, 100, 60], "behaviours": [
        {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Frame", "type": "Sliced"},
        {"behaviour": "Toggle", "graphic": "Check:Image", "group": "..:ToggleGroup"}], "children": [
        {"name": "Check", "rect": [0, 0, 44, 44], "behaviours": [
          {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Disc", "raycastTarget": false}]}]}]},

    {"name": "Slider", "rect": [-40, -110, 340, 36], "behaviours": [
      {"behaviour": "Image", "color": "#40486a"},
      {"behaviour": "Slider", "value": 0.2, "fillRect": "Fill:RectTransform", "handleRect": "Handle:RectTransform"}],
     "children": [
      {"name": "Fill", "behaviours": [
        {"behaviour": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
        {"behaviour": "Image", "color": "#60c8ff", "raycastTarget": false}]},
      {"name": "Handle", "rect": [0, 0, 50, 50], "behaviours": [
        {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Disc", "raycastTarget": false}]}]},

    {"name": "Input", "rect": [360, -110, 360, 70], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Frame", "type": "Sliced"},
      {"behaviour": "InputField", "textLabel": "Text:Label", "placeholder": "Placeholder:Label",
       "characterLimit": 20}], "children": [
      {"name": "Placeholder", "rect": [0, 0, 320, 60], "behaviours": [
        {"behaviour": "Label", "text": "Type here", "fontSize": 32, "alignment": "Left", "color": "#8070a0"}]},
      {"name": "Text", "rect": [0, 0, 320, 60], "behaviours": [
        {"behaviour": "Label", "fontSize": 32, "alignment": "Left", "color": "#402060", "richText": false}]}]},

    {"name": "Scroll View", "rect": [800, -150, 260, 220], "behaviours": [
      {"behaviour": "Image", "color": "#00000060"}, {"behaviour": "RectMask"},
      {"behaviour": "ScrollView", "content": "Content:RectTransform"}], "children": [
      {"name": "Content", "behaviours": [
        {"behaviour": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 600]},
        {"behaviour": "VerticalLayoutGroup", "spacing": 6, "padding": {"left": 10, "right": 10, "top": 10},
         "childControlWidth": true, "childControlHeight": false}]}]},

    {"name": "Sliced Image", "rect": [-850, -290, 150, 110], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Frame", "type": "Sliced"}]},
    {"name": "Tiled Image", "rect": [-670, -290, 150, 110], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Checker", "type": "Tiled", "borderScale": 0.5}]},
    {"name": "Linear Fill", "rect": [-490, -290, 150, 110], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Checker", "type": "Filled", "fillMethod": "Linear",
       "fillOrigin": "Left", "fillAmount": 0.6}]},
    {"name": "Faded", "rect": [-310, -290, 150, 110], "behaviours": [
      {"behaviour": "CanvasGroup", "alpha": 0.55}], "children": [
      {"name": "Radial Fill", "rect": [0, 0, 110, 110], "behaviours": [
        {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Disc", "type": "Filled", "fillMethod": "Radial",
         "fillOrigin": "Top", "fillAmount": 0.7}]}]},
    {"name": "Grey Image", "rect": [-130, -290, 110, 110], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Ring", "grey": true}]},
    {"name": "Native Image", "rect": [40, -290, 10, 10], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Ring"}]},
    {"name": "Mask", "rect": [220, -290, 110, 110], "behaviours": [
      {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Disc"}, {"behaviour": "Mask", "showMaskGraphic": false}],
     "children": [
      {"name": "Masked", "rect": [20, 20, 160, 160], "behaviours": [
        {"behaviour": "Image", "sprite": "Gallery/Shapes.atlas#Checker", "type": "Tiled"}]}]},
    {"name": "Shadowed", "rect": [500, -290, 340, 110], "behaviours": [
      {"behaviour": "Label", "text": "Outline and shadow", "fontSize": 40, "color": "#ffe0a0",
       "fontMaterial": {"outlineWidth": 4, "outlineColor": "#6a2040", "shadowColor": "#000000c0",
                        "shadowOffset": [4, -5], "shadowSoftness": 2}}]},

    {"name": "Best Fit", "rect": [-560, -420, 700, 70], "behaviours": [
      {"behaviour": "Label", "bestFit": true, "fontSize": 60, "minFontSize": 16, "wrap": false,
       "text": "Кириллица и Latin: «Сыщик осмотрел комнату» — best fit"}]},
    {"name": "Right Aligned", "rect": [380, -420, 760, 70], "behaviours": [
      {"behaviour": "Label", "fontSize": 28, "alignment": "Right", "color": "#c0c8ff",
       "text": "Right-aligned text, kerned: AVA, Ty, Yo, WAVE, LT."}]},
    {"name": "Status", "rect": [0, -505, 1800, 50], "behaviours": [
      {"behaviour": "Image", "color": "#00000080", "raycastTarget": false}], "children": [
      {"name": "Text", "rect": [0, 0, 1760, 50], "behaviours": [
        {"behaviour": "Label", "fontSize": 30, "alignment": "Left", "text": "Click anything."}]}]}]}]})";

/// A template object's "rect" shorthand turned into its RectTransform.
Json ExpandRects(const Json& node) {
    // A node that is no record has no members to expand and is handed back unchanged.
    if (!node.isRecord()) {
        return node;
    }
    Json expanded = Json::Record();
    // Behaviours are gathered apart from the other members because they come from two places, the
    // shorthand and the object's own list. Setting the key straight from the loop would lose the
    // `RectTransform` made from "rect".
    Json behaviours = Json::Array();
    if (node.Has("rect")) {
        const Json& rect = node["rect"];
        // The shorthand becomes the first behaviour, wherever "rect" stands in the record. [0,
        // 500, 1200, 70] gives an anchored position of [0, 500] and a size of [1200, 70]. Anchors
        // and pivot are not written, so an object that needs its own, such as the slider's "Fill",
        // spells out a `RectTransform` and must leave "rect" out, or it would list two.
        behaviours.Append(Json::Parse(
            fmt::format(R"({{"behaviour": "RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}})",
                        rect[0].AsFloat(), rect[1].AsFloat(), rect[2].AsFloat(), rect[3].AsFloat())));
    }
    for (const auto& [key, value] : node.members()) {
        if (key == "behaviours") {
            for (const Json& behaviour : value.items()) {
                behaviours.Append(behaviour);
            }
        } else if (key == "children") {
            Json children = Json::Array();
            for (const Json& child : value.items()) {
                // The recursion lets the shorthand be used at any depth under "children". Other
                // nested values are copied as they are, so a "rect" inside a behaviour's fields is
                // not touched.
                children.Append(ExpandRects(child));
            }
            expanded.Set(key, std::move(children));
        } else if (key != "rect") {
            // "rect" falls through without being copied, so the template reader does not meet a
            // key that belongs only to this scene's notation.
            expanded.Set(key, value);
        }
    }
    // Set after the loop, when both sources are in. An object with only a "rect" still gets its
    // list, and one with neither gets no key at all.
    if (!behaviours.items().empty()) {
        expanded.Set("behaviours", std::move(behaviours));
    }
    return expanded;
}

/// Reports the clicks on a world object's collider.
class ClickReporter final : public Behaviour, public IPointerClickHandler {
public:
    explicit ClickReporter(std::function<void(Vec3)> report) : _report(std::move(report)) {}

    // Hands on the point in world units, which the handlers from `Wire` print to one decimal.
    void OnPointerClick(PointerEvent& event) override { _report(event.worldPosition); }

private:
    std::function<void(Vec3)> _report;
};

/// Circles about its parent, dragging its trail behind it.
class Orbit final : public Behaviour {
private:
    void OnUpdate() override {
        // The angle is worked out from the clock instead of being added up, so uneven frames
        // cannot make the circle drift. At 3 radians a second a turn takes 2π / 3, about 2.1
        // seconds. Angle 0 is (0.8, 0), the place the scene gives the comet.
        const float angle = static_cast<float>(engine().time().time()) * 3;
        object().setLocalPosition({std::cos(angle) * 0.8f, std::sin(angle) * 0.8f, 0});
    }
};

/// Keeps the scene's 19.2 x 10.8 units in view on a narrower screen, as the canvas keeps its reference size.
class FitSceneWidth final : public Behaviour {
private:
    void OnUpdate() override {
        constexpr float kHalfWidth = 9.6f;
        constexpr float kHalfHeight = 5.4f;
        // The object must also carry a `Camera`, as "Main Camera" does; the result is used without
        // a check.
        const Ref<Camera> camera = GetComponent<Camera>();
        // The orthographic size is half the height of the view, so dividing the half width by the
        // aspect gives the size that just fits the width. At 16:9 that is 9.6 / 1.78 = 5.4, the
        // normal size. At 4:3 it is 7.2, which shows more above and below; on a wider screen the
        // maximum keeps 5.4 and more shows at the sides. Doing it on each update follows a resized
        // window.
        camera->setOrthographicSize(std::max(kHalfHeight, kHalfWidth / camera->aspect()));
    }
};

/// A star of ten triangles whose points are coloured round the rainbow.
Ref<Mesh> StarMesh() {
    Geometry geometry;
    // Vertex 0 is the white centre, shared by all the triangles. The vertices have the same
    // texture coordinate, so the texture adds no pattern and the colours come from the vertices.
    geometry.vertices.push_back({{0, 0}, {0.5f, 0.5f}, {255, 255, 255, 255}});
    constexpr unsigned kPoints = 5;
    // Tips and notches alternate round the rim, two to each point. The quarter turn added to the
    // angle puts the first tip straight up.
    for (unsigned i = 0; i < kPoints * 2; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / kPoints + 3.14159265f / 2;
        const float radius = i % 2 == 0 ? 0.8f : 0.35f;
        const float hue = static_cast<float>(i) / (kPoints * 2);
        // Three cosines set about a third of a turn apart give red, green and blue. Each runs from
        // 0 to 254, so the casts stay within a byte.
        const Color32 color{static_cast<std::uint8_t>(127 + 127 * std::cos(6.283f * hue)),
                            static_cast<std::uint8_t>(127 + 127 * std::cos(6.283f * (hue - 0.33f))),
                            static_cast<std::uint8_t>(127 + 127 * std::cos(6.283f * (hue - 0.67f))), 255};
        geometry.vertices.push_back({{std::cos(angle) * radius, std::sin(angle) * radius}, {0.5f, 0.5f}, color});
        // The 1 skips the centre vertex, and the remainder closes the fan: the last triangle, at i
        // = 9, is {0, 10, 1}.
        geometry.indices.insert(geometry.indices.end(), {0, 1 + i, 1 + (i + 1) % (kPoints * 2)});
    }
    return Make<Mesh>(std::move(geometry));
}

}  // namespace

GalleryScene::GalleryScene(Engine& engine) : _engine(engine) {
    // The font goes first because the scene is full of labels, and the atlas follows because its
    // sprites are named in the JSON that the next step instantiates.
    AddDefaultFont();
    BuildAtlas();
    _root = engine.scene().Instantiate(*Template::FromJson(ExpandRects(Json::Parse(kScene))));
    // Found before `Wire` attaches handlers, since a report writes to this label. The path repeats
    // names in `kScene`, as do the other lookups here, so renaming an object there means changing
    // its path too.
    _status = _root->Find("Canvas/Status/Text")->GetComponent<Label>();
    Wire();
    Animate();
}

const std::string& GalleryScene::status() const {
    // This is the label's own text, not a snapshot. A caller that compares the words before and
    // after a click should copy them first.
    return _status->text();
}

Vec2 GalleryScene::ScreenCentre(const SceneObject& object) const {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Averaging two opposite corners gives the middle of a rectangle whatever its pivot. An object
    // without a `RectTransform` stands for itself by its position, which suits sprites centred on
    // it.
    const Vec3 world = rect ? rect->GetWorldCorners()[0] * 0.5f + rect->GetWorldCorners()[2] * 0.5f : object.position();
    // The canvas and the world are seen by different cameras, so a point has to be projected by
    // the one that draws its object. The main camera's size may have been changed by
    // `FitSceneWidth`, so the answer holds for the current view and should be asked for again
    // after a resize.
    const Ref<Camera> camera = _engine.scene().Find(rect ? "UICamera" : "Main Camera")->GetComponent<Camera>();
    return Vec2(camera->WorldToScreenPoint(world));
}

void GalleryScene::BuildAtlas() {
    // These three paths are tied together by text: the atlas JSON names the page, and the pendulum
    // and the scene name sprites of the atlas. Encoding the page as PNG lets it be loaded like a
    // picture from a file.
    Assets().AddFile("Gallery/Shapes.png", PaintAtlasPage().EncodePng());
    Assets().AddFile("Gallery/Shapes.atlas", AtlasJson());
    Assets().AddFile("Gallery/Pendulum.asset", std::string(kPendulum));
}

void GalleryScene::Wire() {
    const Ref<SceneObject> canvas = _root->Find("Canvas");
    const Ref<Button> button = canvas->Find("Button")->GetComponent<Button>();
    // This handler and the others that report capture `this`, so the gallery must stay alive, and
    // at the same address, for as long as its controls can fire.
    button->onClick.Add([this] {
        ++_clicks;
        Report(fmt::format("Button: {} click{}", _clicks, _clicks == 1 ? "" : "s"));
    });
    // The text is what the handler reports for the first click only; a second gives "Button: 2
    // clicks".
    _targets.push_back({"button", Self(&button->object()), "Button: 1 click"});

    for (const char* name : {"A", "B", "C"}) {
        const Ref<Toggle> toggle = canvas->Find(fmt::format("Toggles/{}", name))->GetComponent<Toggle>();
        toggle->onValueChanged.Add([this, name = std::string(name)](bool isOn) {
            Report(fmt::format("Toggle {} {}", name, isOn ? "on" : "off"));
        });
    }
    // "A" starts switched on in the scene, so "B" is a toggle whose first click turns it on.
    _targets.push_back({"toggle B", canvas->Find("Toggles/B"), "Toggle B on"});

    const Ref<Slider> slider = canvas->Find("Slider")->GetComponent<Slider>();
    slider->onValueChanged.Add([this](float value) { Report(fmt::format("Slider: {:.2f}", value)); });
    // The scene starts the slider at 0.2, so 0.50, the value at its middle, shows that a click
    // there moved it.
    _targets.push_back({"slider", Self(&slider->object()), "Slider: 0.50"});

    const Ref<InputField> input = canvas->Find("Input")->GetComponent<InputField>();
    input->onValueChanged.Add([this](const std::string& text) { Report("Input: " + text); });
    _targets.push_back({"input", Self(&input->object()), ""});

    const Ref<SceneObject> content = canvas->Find("Scroll View/Content");
    // Twelve rows of 44 units come to 528 without their spacing, well over the 220 units of the
    // scroll view, so there is something to scroll. The layout group in `kScene` leaves the
    // children's height alone, which is why each row sets its own.
    for (int i = 1; i <= 12; ++i) {
        const Ref<SceneObject> row = content->CreateChild(fmt::format("Case {}", i));
        row->AddComponent<RectTransform>()->setSizeDelta({240, 44});
        row->AddComponent<Image>()->setColor(i % 2 ? Color{0.3f, 0.3f, 0.5f, 1} : Color{0.25f, 0.25f, 0.4f, 1});
        const Ref<SceneObject> text = row->CreateChild("Text");
        text->AddComponent<RectTransform>()->setSizeDelta({220, 44});
        const Ref<Label> label = text->AddComponent<Label>();
        label->setFontSize(26);
        // Keeps the text from catching the pointer, so that a press on the words reaches the row
        // behind them.
        label->setRaycastTarget(false);
        label->setText(fmt::format("Case {}", i));
    }

    for (const char* name : {"Crate", "Kite"}) {
        const Ref<SceneObject> object = _root->Find(name);
        // `name` is captured as a bare pointer, which works because it points at a string literal
        // that lasts for the whole run. A name built at run time would need a copy, as the toggles
        // take.
        object->AddComponent<ClickReporter>([this, name](Vec3 point) {
            Report(fmt::format("{} clicked at ({:.1f}, {:.1f})", name, point.x, point.y));
        });
        _targets.push_back(
            {name, object,
             fmt::format("{} clicked at ({:.1f}, {:.1f})", name, object->position().x, object->position().y)});
    }

    const Ref<Label> ticks = _root->Find("Canvas/Captions/Ticks")->GetComponent<Label>();
    const Ref<SkeletonAnimation> pendulum = _root->Find("Skeleton")->GetComponent<SkeletonAnimation>();
    // The count lives in the closure, hence `mutable`. "Swing" has events at 0 and 1 of its 2
    // seconds, so the number rises once a second. It goes into the skeleton's caption and not
    // through `Report`, so a tick never overwrites what a click reported.
    pendulum->state()->events().keyed.Add([ticks, count = 0](const Ref<TrackEntry>&, const KeyedEvent&) mutable {
        ticks->setText(fmt::format("skeleton: {} ticks", ++count));
    });
}

void GalleryScene::Animate() {
    const Ref<SceneObject> mesh = _root->Find("Mesh");
    mesh->AddComponent<MeshFilter>()->setMesh(StarMesh());
    mesh->AddComponent<MeshRenderer>();
    // With `Yoyo` the star turns half round in 3 seconds and back in the next 3, so the loop has
    // no jump.
    TweenRotate(*mesh, {0, 0, 180}, 3)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(Tween::kEndlessLoops, LoopType::Yoyo)
        ->Play();
    TweenRotate(*_root->Find("Atlas/Ring"), {0, 0, -90}, 1)->SetLoops(Tween::kEndlessLoops)->Play();

    _root->Find("Trail/Comet")->AddComponent<Orbit>();
    _root->Find("Main Camera")->AddComponent<FitSceneWidth>();

    const Ref<SceneObject> iso = _root->Find("Iso");
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Ref<SceneObject> tile = iso->Find("Floor")->CreateChild(fmt::format("Tile {} {}", x, y));
            tile->AddComponent<IsoObject>()->setPosition({x, y, 0});
            const Ref<SpriteRenderer> sprite = tile->AddComponent<SpriteRenderer>();
            sprite->setSprite(Assets().Load<Sprite>("Gallery/Shapes.atlas#Diamond"));
            // Neighbouring tiles differ by one in x + y, which gives a chequered floor: (0, 0) is
            // the darker shade and (0, 1) the lighter.
            sprite->setColor((x + y) % 2 ? Color{0.7f, 0.8f, 0.7f, 1} : Color{0.5f, 0.65f, 0.55f, 1});
            // The diamond is as wide as it is high, so halving the vertical scale against the
            // horizontal gives the 2:1 shape that the world's "tileRatio" of 0.5 calls for.
            tile->setLocalScale({0.72f, 0.36f, 1});
        }
    }
    for (const Vec3 place : {Vec3{1, 1, 0}, Vec3{2, 0, 0}}) {
        // Blocks are children of "Iso" and not of "Floor", whose sorting group has order -1. That
        // keeps the tiles beneath them, though both stand at height 0.
        const Ref<SceneObject> block = iso->CreateChild("Block");
        block->AddComponent<IsoObject>()->setPosition(place);
        block->AddComponent<SpriteRenderer>()->setSprite(Assets().Load<Sprite>("Gallery/Shapes.atlas#Frame"));
        block->setLocalScale({0.5f, 0.5f, 1});
    }

    // The camera draws into the same texture that the canvas shows. Its 320 x 180 pixels match the
    // size of "Snapshot" in the scene, so the picture is not stretched.
    const Ref<RenderTexture> target = Make<RenderTexture>(PixelSize{320, 180});
    _root->Find("Snapshot Camera")->GetComponent<Camera>()->setTargetTexture(target);
    _root->Find("Canvas/Snapshot")->GetComponent<RawImage>()->setTexture(target);
    // The scene gives this image a token 10 x 10 rectangle, which is replaced here by the sprite's
    // own size.
    _root->Find("Canvas/Native Image")->GetComponent<Image>()->SetNativeSize();

    const Ref<Image> linear = _root->Find("Canvas/Linear Fill")->GetComponent<Image>();
    // Runs over the 0.6 that the scene sets, so that value is not what stays on show. The closure
    // holds its own reference to the image, as the radial one below does.
    TweenBetween<float>(
        0, 1, [linear](float amount) { linear->setFillAmount(amount); }, 2)
        ->SetLoops(Tween::kEndlessLoops, LoopType::Yoyo)
        ->Play();
    const Ref<Image> radial = _root->Find("Canvas/Faded/Radial Fill")->GetComponent<Image>();
    TweenBetween<float>(
        0, 1, [radial](float amount) { radial->setFillAmount(amount); }, 3)
        ->SetEase(Ease::Linear)
        ->SetLoops(Tween::kEndlessLoops)
        ->Play();
}

void GalleryScene::Report(std::string text) {
    // The latest report replaces the one before; no history is kept.
    _status->setText(std::move(text));
}

}  // namespace platform
