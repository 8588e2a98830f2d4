// The state machine on its object, as an animator.
//
// A trigger completes at the end of the clip of its name, where case and anything from the first "_" do not count.
// The trigger "Stop" is reserved for ending the others. A clip's event "HandleCustomEvent" passes its text on.
#pragma once

#include "platform/animator/animator.h"
#include "presentation/views/animated/animator_base.h"

namespace calverin {

class IEngineAnimator : public virtual IAnimator {};

/// Also starts at its first use, if its object is active.
class EngineAnimator : public AnimatorBase, public IEngineAnimator, public IAnimationEventReceiver {
public:
    bool GetBool(std::string_view paramName) const override { return _animator && _animator->GetBool(paramName); }
    void SetBool(std::string_view paramName, bool value) override { RequireAnimator()->SetBool(paramName, value); }
    float GetFloat(std::string_view paramName) const override;
    void SetFloat(std::string_view paramName, float value) override;
    void SetTrigger(std::string_view triggerName, float animationPosition = kNoPosition) override;
    void StopTrigger() override;
    void SetAnimationState(std::string_view stateName, float animationPosition) override;

    float GetAnimationDurationSeconds(std::string_view animationName) override;
    /// Whether there is a trigger of that name.
    bool HasAnimation(std::string_view animationName) override;
    std::vector<std::string> GetAnimationNames(const AnimationNameFilter& filter = nullptr) const override;

    void OnAnimationEvent(const AnimationEvent& event, const AnimationClip& clip) override;

protected:
    void DoStart() override;
    void DoManagedDispose() override;

private:
    /// Empty when there is none.
    Ref<Animator> StartedAnimator();
    Ref<Animator> RequireAnimator();
    std::string ResolveTrigger(std::string_view triggerName);
    void CurrentTriggerInterrupted();
    void AdvanceTo(Animator& animator, float position) const;

    Ref<Animator> _animator;
    /// Set and not yet completed.
    std::string _currentTrigger;
};

}  // namespace calverin
