// The base of the animators: a direction, a single start, and one receiver each for trigger results and custom events.
#pragma once

#include "presentation/animation/animator.h"

namespace calverin {

/// It starts by itself before its first frame.
class AnimatorBase : public DisposableEntityBehaviour, public virtual IAnimator {
public:
    IsoDirection isoDirection() const final { return _isoDirection; }
    void setIsoDirection(IsoDirection direction) final;
    bool isStarted() const final { return _isStarted; }
    // May be called early by hand; the call before the first frame then does nothing.
    void Start() final;

    // There is one slot, so a new handler replaces the one before it.
    void SetTriggerAnimationCompleteHandler(DidComplete handler) final { _onTriggerComplete = std::move(handler); }
    void SetCustomAnimationDispatchHandler(AnimationEventListener handler) final {
        _onCustomEvent = std::move(handler);
    }
    std::vector<std::string> GetRandomAnimationNames() const final;

    std::string ToString() const override;

protected:
    static void CheckTriggerPosition(float animationPosition);

    // Runs while isStarted() is still false, so it must not call Start, which would enter it again
    // without end.
    virtual void DoStart() = 0;
    virtual void IsoDirectionDidChange() {}

    // The receiver runs inside this call and may start another play, so bring the animator's own
    // state up to date first.
    void TriggerCompleted(const Result& result) const { _onTriggerComplete(result); }
    // By default, caller is the name of the method that makes the call, and it ends up in the
    // error's description.
    void TriggerInterrupted(const std::string& triggerName, std::string_view caller = __builtin_FUNCTION()) const;
    void TriggerPlayFailed(const std::string& triggerName, std::string_view caller = __builtin_FUNCTION()) const;
    void CustomAnimationDispatched(const std::string& eventKey) const { _onCustomEvent(eventKey); }

    // An override has to call this one, or the receivers stay attached.
    void WillDispose() override;

private:
    void OnStart() final { Start(); }

    bool _isStarted = false;
    IsoDirection _isoDirection = IsoDirectionUtil::kDefaultDirection;
    DidComplete _onTriggerComplete;
    AnimationEventListener _onCustomEvent;
};

}  // namespace calverin
