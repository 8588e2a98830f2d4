// Probes for a press on a 2D collider. Nothing in the game adds it: a scene that holds it writes a warning in every
// frame in which the pointer is held over a box collider.
#pragma once

#include <functional>

#include "base/math.h"
#include "platform/scene/behaviour.h"

namespace calverin {

class InputManager final : public Behaviour {
public:
    /// Whether the held pointer is over a collider whose object has a `T`, under the main camera. `position` is the
    /// hit, on the plane z = 0, or the origin.
    template <class T>
    bool GetPointerClick(Vec3& position) const {
        return GetPointerClick([](const SceneObject& object) { return static_cast<bool>(object.GetComponent<T>()); },
                               position);
    }

private:
    bool GetPointerClick(const std::function<bool(const SceneObject&)>& isWanted, Vec3& position) const;
    void OnUpdate() override;
};

}  // namespace calverin
