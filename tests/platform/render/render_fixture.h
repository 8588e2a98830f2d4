// A small screen on which one world unit is one pixel, with the origin at its bottom left.
#pragma once

#include <gmock/gmock.h>

#include "harness/engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers/sprite_renderer.h"

namespace platform {

inline constexpr Color32 kBlack{0, 0, 0};
inline constexpr Color32 kWhite{255, 255, 255};
inline constexpr Color32 kRed{255, 0, 0};
inline constexpr Color32 kGreen{0, 255, 0};
inline constexpr Color32 kBlue{0, 0, 255};

void PrintTo(Color32 color, std::ostream* stream);
/// Equal but for the rounding of 8-bit blending.
testing::Matcher<Color32> LooksLike(Color32 expected);
/// Rows from the top, parted by "/", of R, G, B, W (white), K (black) and "." (transparent), each `cell` pixels square.
Bitmap PaintedBitmap(std::string_view rows, int cell = 1);
/// One pixel to a unit, with its pivot at the bottom left.
Ref<Sprite> PaintedSprite(std::string_view rows, int cell = 1, SpriteBorder border = {});

class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    RenderFixture();

    RenderSystem& rendering() { return engine().Get<RenderSystem>(); }
    Camera& camera() { return *_camera; }
    Ref<Camera> AddCamera();
    Ref<SpriteRenderer> AddSprite(Ref<Sprite> sprite, Vec2 position = {}, SceneObject* parent = nullptr);
    /// All boxes share one white texture.
    Ref<SpriteRenderer> AddBox(const Rect& rect, const Color& color, SceneObject* parent = nullptr);

    void Shoot() { _picture = rendering().TakePicture(); }
    /// Of the last shot, from the bottom left.
    Color32 Pixel(int x, int y) const { return _picture.At(x, _picture.height() - 1 - y); }
    Color32 ShootPixel(int x, int y);

private:
    Ref<Camera> _camera;
    Ref<Sprite> _box = PaintedSprite("W");
    Bitmap _picture;
};

}  // namespace platform
