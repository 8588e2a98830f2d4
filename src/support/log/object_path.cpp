/*
 * Builds a scene object's dotted path by recursing through its parents, own name first.
 */
#include "support/log/object_path.h"

#include "platform/scene/scene_object.h"

namespace calverin {

std::string GetGameObjectPath(const SceneObject& object) {
    const auto parent = object.parent();
    return object.name() + "." + (parent ? GetGameObjectPath(*parent) : "");
}

}  // namespace calverin
