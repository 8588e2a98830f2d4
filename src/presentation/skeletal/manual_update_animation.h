// Skeletons that advance by the board's clock and not with the frames.
#pragma once

#include "platform/skeleton/skeleton_animation.h"
#include "presentation/animation/animated.h"

namespace calverin {

class ManualUpdateAnimation;

class IManualUpdateAnimation : public virtual Object {
public:
    virtual void ScheduleUpdate(float deltaTimeSeconds) = 0;
};

class IGameplayAnimatedView : public virtual IAnimatedView, public virtual IManualUpdateAnimation {
public:
    /// The skeleton that `ScheduleUpdate` advances from now on.
    virtual void SetManualUpdateAnimation(Ref<ManualUpdateAnimation> animation) = 0;
};

/// A paused animation is updated once more, and then costs nothing until it runs again.
class ManualUpdateAnimation final : public SkeletonAnimation, public IManualUpdateAnimation {
public:
    /// Refuses a negative time.
    void ScheduleUpdate(float deltaTimeSeconds) override;

    std::string ToString() const override { return "ManualUpdateAnimation{name=" + object().name() + "}"; }

private:
    void AdvanceFrame() override {}

    bool _wasRunning = true;
};

}  // namespace calverin
