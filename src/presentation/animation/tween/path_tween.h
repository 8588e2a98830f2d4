// Moves a scene object along a bezier path.
#pragma once

#include "platform/tween/tween.h"

namespace platform {
class SceneObject;
}

namespace calverin {

class IBezierCurve;

/// In world space; with `isRotation` the object also turns along the path. The path belongs to the tween from now on,
/// and is destroyed when that has finished or been killed.
Ref<Tween> DoPath(SceneObject& target, Ref<IBezierCurve> path, float duration, bool isRotation = false);

}  // namespace calverin
