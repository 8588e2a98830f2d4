/*
 * Shows a sprite through a renderer and, in the camera-bound kinds, scales and places it to suit
 * the camera's view. A new sprite triggers a fit at once, and every late update repeats it, so
 * position and scale set from elsewhere do not last.
 */
#include "match3/view/scene/scene_image.h"

#include <algorithm>

#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "presentation/scene/camera/camera_behaviour.h"

namespace calverin {

void SceneImage::DescribeFields(FieldList& fields) {
    fields.Add("spriteRenderer", &SceneImage::_spriteRenderer).Required();
}

Ref<Sprite> SceneImage::sprite() const {
    return _spriteRenderer ? _spriteRenderer->sprite() : nullptr;
}

void SceneImage::ShowSprite(Ref<Sprite> sprite) {
    // A sprite that arrives after disposal finds no renderer and is dropped.
    if (_spriteRenderer) {
        _spriteRenderer->setSprite(std::move(sprite));
        SpriteDidChange();
    }
}

void SceneImage::DoManagedDispose() {
    _spriteRenderer = nullptr;
    DisposeResource();
}

void CameraViewImage::DescribeFields(FieldList& fields) {
    SceneImage::DescribeFields(fields);
    fields.Add("camera", &CameraViewImage::_camera).Required();
}

void CameraViewImage::Fit() {
    const Ref<ICameraDisplay> camera = cameraDisplay();
    const Ref<Sprite> shown = sprite();
    // Without a camera or sprite the last fit stays. The height check also keeps the fits below
    // from dividing by zero.
    if (!camera || !shown || shown->bounds().height <= 0) {
        return;
    }
    // The camera looks at its parent's origin.
    const float height = 2 * camera->orthographicSize();
    Fit(height, height * camera->aspect(), shown->bounds().size());
}

void FullScreenImage::Fit(float height, float width, Vec2 spriteSize) {
    // The larger ratio leaves no gap: a view 10 high and 5 wide with a 4 by 4 sprite gives
    // max(2.5, 1.25), so the picture is 10 by 10 and overflows sideways.
    const float scale = std::max(height / spriteSize.y, width / spriteSize.x);
    setPosition(Vec3(0));
    object().setLocalScale({scale, scale, 1});
}

void ViewCornerImage::DescribeFields(FieldList& fields) {
    CameraViewImage::DescribeFields(fields);
    fields.Add("fromCorner", &ViewCornerImage::_fromCorner);
    fields.Add("height", &ViewCornerImage::_height);
}

void ViewCornerImage::Fit(float height, float width, Vec2 spriteSize) {
    const float scale = _height * height / spriteSize.y;
    // Both offsets scale with the height: a view 6 wide and 10 high with a corner offset of (0.2,
    // 0.1) gives (3, 5) - (2, 1) = (1, 4).
    setPosition(Vec3(Vec2(width, height) / 2.0f - _fromCorner * height, 0));
    object().setLocalScale({scale, scale, 1});
}

}  // namespace calverin
