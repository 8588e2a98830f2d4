/*
 * Puts a drawn curve on a tween as its ease, or evaluates it directly. The bezier curve goes
 * before the animation curve in Evaluate, which the installed ease calls at each step.
 */
#include "presentation/animation/tween/easing_component.h"

#include "platform/scene/fields.h"
#include "presentation/scene/bezier/bezier_curve.h"

namespace calverin {

void EasingComponent::DescribeFields(FieldList& fields) {
    fields.Add("bezierCurve", &EasingComponent::_bezierCurve);
    fields.Add("animationCurve", &EasingComponent::_animationCurve);
}

void EasingComponent::SetEase(const Ref<Tween>& tween) {
    Require(tween, "value");
    if (_bezierCurve || !_animationCurve.empty()) {
        // Holding self keeps the component alive as long as the tween keeps this ease. The curves
        // take time as a fraction, so 0.5 seconds of a 2 second tween is evaluated at 0.25.
        tween->SetEase([self = Self(this)](float time, float duration, float /*overshoot*/) {
            return self->Evaluate(time / duration);
        });
    }
}

float EasingComponent::Evaluate(float time) const {
    if (_bezierCurve) {
        return _bezierCurve->EaseY(time, 1);
    }
    // Without a curve the time comes back unchanged, which is a linear ease.
    return _animationCurve.empty() ? time : _animationCurve.Evaluate(time);
}

Ref<Tween> SetEase(Ref<Tween> tween, const Ref<IEasingComponent>& easing) {
    if (tween && easing) {
        easing->SetEase(tween);
    }
    return tween;
}

}  // namespace calverin
