/*
 * Holds what animators share: a direction that announces its changes, a start that runs once, and
 * the error results sent to the trigger receiver. Derived animators supply DoStart and the playing
 * itself.
 */
#include "presentation/views/animated/animator_base.h"

#include "localization/lang.h"
#include "presentation/animation/animation_error.h"
#include "support/result_util.h"

namespace calverin {

void AnimatorBase::setIsoDirection(IsoDirection direction) {
    // The new direction is stored before the hook runs, so the hook can read it. Setting the same
    // direction again does nothing.
    if (std::exchange(_isoDirection, direction) != direction) {
        IsoDirectionDidChange();
    }
}

void AnimatorBase::Start() {
    if (!_isStarted) {
        DoStart();
        // Set after DoStart, so that if DoStart throws, the animator stays unstarted and a later
        // Start tries again.
        _isStarted = true;
    }
}

std::vector<std::string> AnimatorBase::GetRandomAnimationNames() const {
    return GetAnimationNames([](std::string_view name) { return name.starts_with(kRandomAnimationPrefix); });
}

std::string AnimatorBase::ToString() const {
    return Concat(typeName(), "{name=", name(), ", isStarted=", _isStarted, "}");
}

void AnimatorBase::CheckTriggerPosition(float animationPosition) {
    // Negative positions pass, since SetTrigger takes them as no position: -1, 0 and 1 are
    // accepted, and 1.2 throws.
    if (animationPosition > 1) {
        throw ArgumentOutOfRangeException("animationPosition", "Animation position should be less than or equal 1");
    }
}

void AnimatorBase::TriggerInterrupted(const std::string& triggerName, std::string_view caller) const {
    const Ref<Error> error = CreateError(AnimationErrorCode::kDomain, AnimationErrorCode::ANIMATION_INTERRUPTED,
                                         Lang::animationErrorAnimationInterruptedMsg,
                                         Concat("Animation interrupting by ", caller), typeName());
    TriggerCompleted(Result(error, triggerName));
}

void AnimatorBase::TriggerPlayFailed(const std::string& triggerName, std::string_view caller) const {
    const Ref<Error> error = CreateError(AnimationErrorCode::kDomain, AnimationErrorCode::SET_TRIGGER_FAILED,
                                         Lang::animationErrorSetTriggerFailedMsg,
                                         Concat("Trigger animation failed [call from ", caller, "]"), typeName());
    TriggerCompleted(Result(error, triggerName));
}

void AnimatorBase::WillDispose() {
    // Clearing the flag lets a later Start run DoStart again. Both receivers are let go.
    _isStarted = false;
    _onTriggerComplete = nullptr;
    _onCustomEvent = nullptr;
}

}  // namespace calverin
