// What the renderers of a scene object draw, as the framings of the location's camera measure a figure or a thing.
#pragma once

#include <optional>

#include "base/math.h"

namespace platform {
class SceneObject;
}

namespace calverin {

/// What the shown renderers on and below the object draw, or with `measures`, also those that only measure it; none
/// where they draw nothing.
std::optional<Rect> DrawnByRenderers(const platform::SceneObject& object, bool measures = false);

}  // namespace calverin
