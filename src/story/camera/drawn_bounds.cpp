/*
 * Unites the bounds of an object's renderers into one rectangle, which stays empty until the first
 * renderer counts.
 */
#include "story/camera/drawn_bounds.h"

#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace calverin {

std::optional<Rect> DrawnByRenderers(const SceneObject& object, bool measures) {
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Rect bounds = renderer->bounds();
        // Bounds without area are passed over even when measuring, as they would still stretch the
        // union to where they lie.
        if ((measures || renderer->enabled()) && bounds.width > 0 && bounds.height > 0) {
            drawn = drawn ? Rect::FromMinMax(glm::min(drawn->min(), bounds.min()), glm::max(drawn->max(), bounds.max()))
                          : bounds;
        }
    }
    return drawn;
}

}  // namespace calverin
