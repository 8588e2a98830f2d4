// Tweens of the UI's components, each from the value that it finds when it starts.
#pragma once

#include "presentation/animation/tween/common_tweens.h"

namespace calverin {

class IUIComponent;
class UITransformComponent;

/// Of any property that has a getter and a setter. It does not keep the object alive.
template <class T, class Target, class Getter, class Setter>
Ref<Tween> TweenProperty(const Ref<Target>& target, Getter get, Setter set, const T& to, float seconds) {
    Target* const object = &*target;
    return TweenTo<T>([=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, to, seconds)
        ->SetTarget(target);
}

Ref<Tween> ScaleX(const Ref<IUIComponent>& target, float to, float seconds);
Ref<Tween> ScaleY(const Ref<IUIComponent>& target, float to, float seconds);
Ref<Tween> ScaleTo(const Ref<IScaleObject>& target, const Vec3& to, float seconds);
Ref<Tween> SizeTo(const Ref<UITransformComponent>& target, const Vec3& to, float seconds);

}  // namespace calverin
