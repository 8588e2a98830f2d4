// Finding behaviours in the loaded scenes, in hierarchy order. The objects of templates are never found.
#pragma once

#include <string_view>
#include <vector>

#include "platform/host/engine.h"
#include "platform/scene/scene.h"

namespace calverin::EntityBehaviourUtil {

/// On `parent` and below it.
template <class T>
std::vector<Ref<T>> GetEntityBehaviours(const SceneObject& parent, Inactive inactive) {
    // The search starts at `parent` and not at the scene, so the objects of templates have to be
    // kept out here. With inactive objects included, being in a scene is enough; otherwise
    // `parent` has to be active in its hierarchy, or the result is empty.
    const bool searchable = inactive == Inactive::Include ? parent.isInScene() : parent.isActiveInHierarchy();
    return searchable ? parent.GetComponentsInChildren<T>(inactive) : std::vector<Ref<T>>();
}

template <class T>
Ref<T> GetEntityBehaviour(Inactive inactive) {
    return Engine::Current().scene().FindComponent<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindEntityBehaviours(std::string_view name, Inactive inactive) {
    RequireNotEmpty(name, "name");
    std::vector<Ref<T>> found = Engine::Current().scene().FindComponents<T>(inactive);
    // `T` may be an interface, so the scene object's name is reached through Behaviour. Erasing
    // keeps the order of the rest.
    std::erase_if(found, [name](const Ref<T>& candidate) { return As<Behaviour>(candidate)->object().name() != name; });
    return found;
}

template <class T>
Ref<T> FindEntityBehaviour(std::string_view name, Inactive inactive) {
    // Where several share the name, the first in hierarchy order wins; none gives null.
    const std::vector<Ref<T>> found = FindEntityBehaviours<T>(name, inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace calverin::EntityBehaviourUtil
