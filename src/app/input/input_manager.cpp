/*
 * Turns a held pointer into a point on a 2D collider, in steps that each give up with false:
 * pointer, main camera, collider, then the caller's test of the hit object. `OnUpdate` runs this
 * each frame for box colliders and discards the point.
 */
#include "app/input/input_manager.h"

#include "app/engine/object_manager.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/collider.h"
#include "support/log/log_util.h"

namespace calverin {

bool InputManager::GetPointerClick(const std::function<bool(const SceneObject&)>& isWanted, Vec3& position) const {
    position = Vec3(0.0f);
    const Input& input = engine().input();
    // The camera is searched for only while the pointer is held, so null covers both failures.
    const Ref<Camera> camera = input.isPointerHeld() ? FindMainCamera() : nullptr;
    if (!camera) {
        return false;
    }
    const Vec2 worldPoint(camera->WorldPointAt(input.pointerPosition()));
    const ColliderHit hit = engine().Get<ColliderWorld>().HitPoint(worldPoint);
    if (!hit || !isWanted(hit.collider->object())) {
        return false;
    }
    position = Vec3(Vec2(hit.point), 0);
    LogUtil::Warn(Concat("Hit at position: ", position), typeName());
    return true;
}

void InputManager::OnUpdate() {
    Vec3 position;
    GetPointerClick<BoxCollider2D>(position);
}

}  // namespace calverin
