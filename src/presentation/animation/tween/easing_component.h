// An ease that a template draws, to be put on a tween or evaluated directly.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"

namespace calverin {

class IBezierEase;

class IEasingComponent : public virtual IEntityBehaviour {
public:
    virtual void SetEase(const Ref<Tween>& tween) = 0;
};

/// Fields: bezierCurve or, failing that, animationCurve (keys over the time from 0 to 1). With neither it changes
/// nothing.
class EasingComponent final : public EntityBehaviour, public IEasingComponent {
public:
    static void DescribeFields(FieldList& fields);

    void SetEase(const Ref<Tween>& tween) override;
    float Evaluate(float time) const;

private:
    Ref<IBezierEase> _bezierCurve;
    Curve _animationCurve;
};

/// Returns the tween, unchanged when either is absent.
Ref<Tween> SetEase(Ref<Tween> tween, const Ref<IEasingComponent>& easing);

}  // namespace calverin
