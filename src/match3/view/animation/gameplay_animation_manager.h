// Advances the skeletons of the board's views, so that they keep step with its tweens and stand still in a pause.
#pragma once

#include <vector>

#include "core/disposable.h"
#include "core/feature/log_source.h"

namespace calverin {

class IManualUpdateAnimation;

class IGameplayAnimationManager : public virtual IDisposable {
public:
    virtual void RegisterAnimation(Ref<IManualUpdateAnimation> animatedView) = 0;
    virtual void UnregisterAnimation(const Ref<IManualUpdateAnimation>& animatedView) = 0;
    /// In the order of registration. Changes made meanwhile count from the next call.
    virtual void ScheduleUpdate(float deltaTimeSeconds) = 0;
    virtual void ClearRegisteredAnimations() = 0;
};

class GameplayAnimationManager final : public Disposable, public LogSource, public IGameplayAnimationManager {
public:
    void RegisterAnimation(Ref<IManualUpdateAnimation> animatedView) override;
    void UnregisterAnimation(const Ref<IManualUpdateAnimation>& animatedView) override;
    void ScheduleUpdate(float deltaTimeSeconds) override;
    void ClearRegisteredAnimations() override { _animations.clear(); }

private:
    void DoManagedDispose() override { ClearRegisteredAnimations(); }

    std::vector<Ref<IManualUpdateAnimation>> _animations;
    std::vector<Ref<IManualUpdateAnimation>> _buffer;
};

}  // namespace calverin
