// A manager that is a behaviour lives on a scene object of its own, which outlives scene loads.
#pragma once

#include <string>

#include "platform/host/engine.h"
#include "platform/scene/scene.h"

namespace calverin {

template <class Manager>
Ref<Manager> CreateManagerObject(std::string name) {
    Scene& scene = Engine::Current().scene();
    const Ref<SceneObject> object = scene.Create(std::move(name));
    scene.KeepAcrossLoads(*object);
    return object->AddComponent<Manager>();
}

}  // namespace calverin
