/*
 * Sets up the small test screen and the painted pictures that the render tests draw and compare.
 * The constructor places a camera that maps units to pixels, the Add methods put sprites into the
 * scene, and ShootPixel takes a picture and reads one pixel of it.
 */
#include "platform/render/render_fixture.h"

#include <fmt/format.h>

namespace platform {
namespace {

EngineOptions ScreenOf(int width, int height) {
    EngineOptions options;
    options.width = width;
    options.height = height;
    return options;
}

MATCHER_P(IsNearColor, expected, "is near " + testing::PrintToString(expected)) {
    // The largest difference of the four channels decides, alpha included: 125 passes for 128, 124
    // does not.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 3;
}

}  // namespace

// GoogleTest finds this by its name and argument type when it prints a failed comparison.
void PrintTo(Color32 color, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

testing::Matcher<Color32> LooksLike(Color32 expected) {
    return IsNearColor(expected);
}

Bitmap PaintedBitmap(std::string_view rows, int cell) {
    const std::map<char, Color32> palette{{'R', kRed},   {'G', kGreen}, {'B', kBlue},
                                          {'W', kWhite}, {'K', kBlack}, {'.', {0, 0, 0, 0}}};
    // Without a "/" find gives npos, and the minimum makes the whole text one row. "RG/BW" has 2
    // columns and (5 + 1) / (2 + 1) = 2 rows. Rows must be equally long.
    const int columns = static_cast<int>(std::min(rows.find('/'), rows.size()));
    Bitmap bitmap({columns * cell, (static_cast<int>(rows.size()) + 1) / (columns + 1) * cell});
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // A row takes columns + 1 characters, which skips its "/". An unknown letter makes
            // at() throw.
            bitmap.Row(y)[x] = palette.at(rows[static_cast<std::size_t>(y / cell * (columns + 1) + x / cell)]);
        }
    }
    return bitmap;
}

Ref<Sprite> PaintedSprite(std::string_view rows, int cell, SpriteBorder border) {
    const Ref<Texture> texture = Make<Texture>(PaintedBitmap(rows, cell));
    return Make<Sprite>(texture, SpriteLayout{.rect = Rect::FromMinMax({0, 0}, texture->size().ToVec2()),
                                              .pivot = {0, 0},
                                              .border = border,
                                              .pixelsPerUnit = 1});
}

// The base is built first, so the scene exists when AddCamera runs; _box and _picture do not yet.
RenderFixture::RenderFixture() : EngineFixture(ScreenOf(kWidth, kHeight)), _camera(AddCamera()) {}

Ref<Camera> RenderFixture::AddCamera() {
    const Ref<Camera> camera = scene().Create("Camera")->AddComponent<Camera>();
    camera->object().setPosition({kWidth / 2, kHeight / 2, -10});
    // Half the height is 50 units, so 100 units fill 100 pixels.
    camera->setOrthographicSize(kHeight / 2);
    return camera;
}

Ref<SpriteRenderer> RenderFixture::AddSprite(Ref<Sprite> sprite, Vec2 position, SceneObject* parent) {
    const Ref<SpriteRenderer> renderer = scene().Create("Sprite", parent)->AddComponent<SpriteRenderer>();
    renderer->object().setLocalPosition({position, 0});
    renderer->setSprite(std::move(sprite));
    return renderer;
}

Ref<SpriteRenderer> RenderFixture::AddBox(const Rect& rect, const Color& color, SceneObject* parent) {
    const Ref<SpriteRenderer> box = AddSprite(_box, rect.min(), parent);
    // The box sprite is one unit square, so the scale is its size in pixels.
    box->object().setLocalScale({rect.size(), 1});
    box->setColor(color);
    return box;
}

Color32 RenderFixture::ShootPixel(int x, int y) {
    Shoot();
    return Pixel(x, y);
}

}  // namespace platform
