// Tweens of a scene object's transform, from where it is when each starts. The object is their target.
#pragma once

#include "platform/tween/value_tweens.h"

namespace platform {

class SceneObject;

Ref<Tween> TweenMove(SceneObject& object, const Vec3& position, float seconds);
Ref<Tween> TweenMoveX(SceneObject& object, float x, float seconds);
/// Through world points; see `TweenPath`.
Ref<Tween> TweenMoveThrough(SceneObject& object, std::vector<Vec3> points, float seconds,
                            Delegate<void(int waypoint)> onWaypoint = nullptr);

Ref<Tween> TweenScale(SceneObject& object, const Vec3& localScale, float seconds);
Ref<Tween> TweenScale(SceneObject& object, float uniformScale, float seconds);

/// To world Euler angles in degrees, by the shortest way.
Ref<Tween> TweenRotate(SceneObject& object, const Vec3& eulerAngles, float seconds);

/// About the local position, to which it returns.
Ref<Tween> TweenShakePosition(SceneObject& object, const Shake& shake, float seconds);

}  // namespace platform
