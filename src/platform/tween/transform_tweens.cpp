/*
 * Connects a scene object's getters and setters to the general value, path and shake tweens. The
 * getters run at a tween's first step rather than here, so a move played after another starts
 * where that one ended. The object is also set as the target, which the tween checks before it
 * reads or writes.
 */
#include "platform/tween/transform_tweens.h"

#include <cmath>
#include <utility>

#include "platform/scene/scene_object.h"

namespace platform {
namespace {

template <auto Read, auto Write>
Ref<Tween> TweenTransform(SceneObject& object, const Vec3& to, float seconds) {
    return TweenTo(Bind<Read>(&object), Bind<Write>(&object), to, seconds)->SetTarget(Self(&object));
}

}  // namespace

Ref<Tween> TweenMove(SceneObject& object, const Vec3& position, float seconds) {
    return TweenTransform<&SceneObject::position, &SceneObject::setPosition>(object, position, seconds);
}

Ref<Tween> TweenMoveX(SceneObject& object, float x, float seconds) {
    const auto read = [&object] { return object.position().x; };
    const auto write = [&object](float value) {
        // Reads y and z afresh at each write, so that something else may change them while x is
        // tweened.
        const Vec3 position = object.position();
        object.setPosition({value, position.y, position.z});
    };
    return TweenTo(Bind(&object, read), Bind(&object, write), x, seconds)->SetTarget(Self(&object));
}

Ref<Tween> TweenMoveThrough(SceneObject& object, std::vector<Vec3> points, float seconds,
                            Delegate<void(int waypoint)> onWaypoint) {
    return TweenPath(Bind<&SceneObject::position>(&object), Bind<&SceneObject::setPosition>(&object), std::move(points),
                     seconds, std::move(onWaypoint))
        ->SetTarget(Self(&object));
}

Ref<Tween> TweenScale(SceneObject& object, const Vec3& localScale, float seconds) {
    return TweenTransform<&SceneObject::localScale, &SceneObject::setLocalScale>(object, localScale, seconds);
}

Ref<Tween> TweenScale(SceneObject& object, float uniformScale, float seconds) {
    return TweenScale(object, Vec3(uniformScale), seconds);
}

Ref<Tween> TweenRotate(SceneObject& object, const Vec3& eulerAngles, float seconds) {
    // The start is named by the angles within half a turn of the goal.
    const auto read = [&object, eulerAngles] {
        // Whole turns are taken off each axis separately. From 350 to 10, `turn` is 340, which
        // rounds to one full turn, so the start is read as -10 and the object turns by 20 degrees
        // instead of 340.
        const Vec3 turn = object.eulerAngles() - eulerAngles;
        return eulerAngles + turn - 360.0f * glm::roundEven(turn / 360.0f);
    };
    return TweenTo(Bind(&object, read), Bind<&SceneObject::setEulerAngles>(&object), eulerAngles, seconds)
        ->SetTarget(Self(&object));
}

Ref<Tween> TweenShakePosition(SceneObject& object, const Shake& shake, float seconds) {
    // In local space the rest position moves along with a parent, so the object can shake while it
    // is being carried.
    return TweenShake(Bind<&SceneObject::localPosition>(&object), Bind<&SceneObject::setLocalPosition>(&object), shake,
                      seconds)
        ->SetTarget(Self(&object));
}

}  // namespace platform
