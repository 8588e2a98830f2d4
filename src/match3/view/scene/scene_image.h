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

/// Covers the whole view of the camera in its field "camera", and overflows it in one direction.
class FullScreenImage final : public SceneImage {
public:
    static void DescribeFields(FieldList& fields);

    Ref<ICameraDisplay> cameraDisplay() const { return _camera.Lock(); }

private:
    void OnStart() override { Fit(); }
    /// A window can be resized at any time.
    void OnLateUpdate() override { Fit(); }
    void SpriteDidChange() override { Fit(); }
    void Fit();

    Weak<ICameraDisplay> _camera;
};

}  // namespace calverin
