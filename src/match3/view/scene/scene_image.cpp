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
    if (_spriteRenderer) {
        _spriteRenderer->setSprite(std::move(sprite));
        SpriteDidChange();
    }
}

void SceneImage::DoManagedDispose() {
    _spriteRenderer = nullptr;
    DisposeResource();
}

void FullScreenImage::DescribeFields(FieldList& fields) {
    SceneImage::DescribeFields(fields);
    fields.Add("camera", &FullScreenImage::_camera).Required();
}

void FullScreenImage::Fit() {
    const Ref<ICameraDisplay> camera = cameraDisplay();
    const Ref<Sprite> shown = sprite();
    if (!camera || !shown) {
        return;
    }
    const float height = 2 * camera->orthographicSize();
    const Vec2 size = shown->bounds().size();
    const float scale = std::max(height / size.y, height * camera->aspect() / size.x);
    setPosition(Vec3(0));
    object().setLocalScale({scale, scale, 1});
}

}  // namespace calverin
