// Pictures in the world, which can wait for a sprite that is still loading.
#pragma once

#include "presentation/views/view.h"
#include "ui/framework/controls/ui_image.h"

namespace platform {
class SpriteRenderer;
}

namespace calverin {

class ICameraDisplay;

/// Field: spriteRenderer.
class SceneImage : public View, public ResourceImage {
public:
    static void DescribeFields(FieldList& fields);

    Ref<Sprite> sprite() const;

    std::string ToString() const override { return "SceneImage{}"; }

protected:
    virtual void SpriteDidChange() {}

    void DoManagedDispose() override;

private:
    void ShowSprite(Ref<Sprite> sprite) final;

    Ref<SpriteRenderer> _spriteRenderer;
};

/// A picture fitted to the view of the camera in its field "camera", again whenever the window or the sprite changes.
class CameraViewImage : public SceneImage {
public:
    static void DescribeFields(FieldList& fields);

    Ref<ICameraDisplay> cameraDisplay() const { return _camera.Lock(); }

protected:
    /// With the camera's view `height` high and `width` wide, both in the world, and its sprite's size there.
    virtual void Fit(float height, float width, Vec2 spriteSize) = 0;

private:
    void OnStart() override { Fit(); }
    /// A window can be resized at any time.
    void OnLateUpdate() override { Fit(); }
    void SpriteDidChange() override { Fit(); }
    void Fit();

    Weak<ICameraDisplay> _camera;
};

/// Covers the whole view, and overflows it in one direction.
class FullScreenImage final : public CameraViewImage {
private:
    void Fit(float height, float width, Vec2 spriteSize) override;
};

/// Stands by the view's upper right corner: `fromCorner` measures from it leftwards and down to the picture's middle,
/// and `height` gives the picture's height, both in shares of the view's height. A picture that covers the view is cut
/// at its sides or its top and bottom as the screen's shape changes; this one keeps its place by the corner, clear of
/// what stands along the screen's top, at every shape.
class ViewCornerImage final : public CameraViewImage {
public:
    static void DescribeFields(FieldList& fields);

private:
    void Fit(float height, float width, Vec2 spriteSize) override;

    Vec2 _fromCorner{0};
    float _height = 0;
};

}  // namespace calverin
