/*
 * Finds the scene object behind whatever the caller passed, by trying the accepted kinds in turn;
 * null or another kind leaves `_object` null, which Required later turns into an exception.
 */
#include "app/engine/object_arg.h"

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace calverin {

ObjectArg::ObjectArg(const Object* object) {
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(object)) {
        _object = const_cast<SceneObject*>(sceneObject);
    } else if (const auto* behaviour = dynamic_cast<const Behaviour*>(object)) {
        _object = &behaviour->object();
    } else if (const auto* prefab = dynamic_cast<const Template*>(object)) {
        _object = &prefab->root();
    }
}

}  // namespace calverin
