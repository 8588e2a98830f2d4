/*
 * Names the getter and setter pairs that TweenProperty needs for scale and size, so that callers
 * give only a target, an end value and seconds. The tween holds a bare pointer to its target, so
 * the target must outlive the tween's last step.
 */
#include "ui/animation/effects/ui_tweens.h"

#include "ui/framework/components/ui_transform_component.h"

namespace calverin {

// Drives one axis and leaves the other alone, so it can run beside ScaleY on the same component.
Ref<Tween> ScaleX(const Ref<IUIComponent>& target, float to, float seconds) {
    return TweenProperty(target, &IUIComponent::scaleX, &IUIComponent::setScaleX, to, seconds);
}

Ref<Tween> ScaleY(const Ref<IUIComponent>& target, float to, float seconds) {
    return TweenProperty(target, &IUIComponent::scaleY, &IUIComponent::setScaleY, to, seconds);
}

Ref<Tween> ScaleTo(const Ref<IScaleObject>& target, const Vec3& to, float seconds) {
    return TweenProperty(target, &IScaleObject::scale, &IScaleObject::setScale, to, seconds);
}

Ref<Tween> SizeTo(const Ref<UITransformComponent>& target, const Vec3& to, float seconds) {
    return TweenProperty(target, &UITransformComponent::size, &UITransformComponent::setSize, to, seconds);
}

}  // namespace calverin
