/*
 * Gives UI behaviours their rectangle, their canvas and a way to ask for layout, and converts
 * points between the screen, the world and a rectangle's own space. The rectangle is looked up
 * once and then kept, while the canvas is searched for at each call.
 */
#include "platform/ui/canvas/ui_behaviour.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/layout/layout.h"

namespace platform {

RectTransform& UIBehaviour::rectTransform() const {
    if (!_rectTransform) {
        _rectTransform = RectTransform::Ensure(object());
    }
    return *_rectTransform;
}

Ref<Canvas> UIBehaviour::canvas() const {
    return GetComponentInParent<Canvas>(Inactive::Include);
}

void UIBehaviour::OnAwake() {
    rectTransform();
}

void UIBehaviour::SetLayoutDirty() const {
    if (object().isActiveInHierarchy()) {
        MarkLayoutForRebuild(rectTransform());
    }
}

Vec3 ScreenToWorld(const Camera* camera, Vec2 screenPoint) {
    const Vec3 point(screenPoint, 0);
    return camera ? Vec3(Vec2(camera->ScreenToWorldPoint(point)), 0) : point;
}

Vec2 WorldToScreen(const Camera* camera, const Vec3& worldPoint) {
    return Vec2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    // ScreenToWorld flattens its result to z 0, so the depth comes from the rectangle's object
    // before the point goes into its space.
    const Vec3 world(Vec2(ScreenToWorld(camera, screenPoint)), rect.object().position().z);
    return Vec2(rect.object().InverseTransformPoint(world));
}

}  // namespace platform
