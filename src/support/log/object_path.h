// Where a scene object sits, for log lines.
#pragma once

#include <string>

#include "base/object.h"

namespace platform {
class SceneObject;
}

namespace calverin {

/// The names from the object up to its root, each followed by a point: "Button.Panel.Canvas."
std::string GetGameObjectPath(const SceneObject& object);

}  // namespace calverin
