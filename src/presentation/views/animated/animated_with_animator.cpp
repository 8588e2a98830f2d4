/*
 * Turns named plays into parameters of an animator: a single play sets a trigger and waits for its
 * result, while a loop holds a bool parameter on until Stop. The pending single play is kept in
 * _oneShot and is taken out of it before its callback runs, so a callback may start another play
 * at once. OnCreated connects the animator's results to OnTriggerComplete, which decides whether a
 * result belongs to the pending play.
 */
#include "presentation/views/animated/animated_with_animator.h"

#include "localization/lang.h"
#include "presentation/animation/animation_error.h"
#include "support/result_util.h"

namespace calverin {

float AnimatedWithAnimator::GetAnimationDurationSeconds(std::string_view animationName) {
    if (!_animator) {
        throw InvalidOperationException("Unable to retrieve animation duration - Animator is not set");
    }
    return _animator->GetAnimationDurationSeconds(animationName);
}

void AnimatedWithAnimator::Play(std::string_view, float, bool, float) {
    throw NotImplementedException("Пока не реализовываем, но в скором времени уже потребуется.");
}

void AnimatedWithAnimator::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                                bool ignoreMixing, float animationPosition) {
    RequireAnimator();
    WarnOfIgnoredArguments(speedMultiply, ignoreMixing);
    // Callbacks run below and may drop the last outside reference, so this one keeps the object
    // alive until the method ends.
    const Ref<AnimatedWithAnimator> self = Self(this);
    // Copied because a callback may free the text that the view points to.
    const std::string name(animationName);
    const std::uint32_t number = ++_oneShotCount;
    // Recorded before the trigger is set, since the animator may answer at once.
    ReportInterruption(std::exchange(_oneShot, OneShot{name, onPlayDidComplete.Pinned(), number}),
                       "Animation interrupted by triggering another animation");
    // The interrupted play's callback may have started a play of its own. If "open" is 1 and
    // "close" is 2, and the callback of "open" plays "idle" as 3, then 2 is no longer pending and
    // "close" must not be triggered.
    if (IsPending(number)) {
        // A negative position becomes 0, so the animator is always given a position to start from.
        Trigger(name, std::max(animationPosition, 0.0f));
    }
}

void AnimatedWithAnimator::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                    float animationPosition) {
    // Fetched before Stop, so that a missing animator is reported before the current play is
    // touched.
    const Ref<IAnimator> animator = RequireAnimator();
    WarnOfIgnoredArguments(speedMultiply, ignoreMixing);
    if (animationPosition >= 0) {
        LogUtil::Warn(
            "AnimatedWithAnimator has not animation position control support: animationPosition argument ignored.",
            typeName());
    }
    const std::string name(animationName);
    // Ends the pending single play and the previous loop, so that two loop parameters are not left
    // on together.
    Stop();
    _currentLoopAnimationName = name;
    animator->SetBool(name, true);
}

void AnimatedWithAnimator::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    CheckAnimationPosition(animationPosition);
    if (!animationName.empty()) {
        RequireAnimator()->SetAnimationState(animationName, animationPosition);
    }
}

void AnimatedWithAnimator::Stop() {
    const Ref<AnimatedWithAnimator> self = Self(this);
    // The field is not cleared here: the animator is expected to answer with an interruption,
    // which ends the play in OnTriggerComplete.
    if (_oneShot) {
        RequireAnimator()->StopTrigger();
    }
    if (const std::string loop = std::exchange(_currentLoopAnimationName, {}); !loop.empty()) {
        RequireAnimator()->SetBool(loop, false);
    }
}

void AnimatedWithAnimator::OnCreated() {
    _animator->SetTriggerAnimationCompleteHandler(Bind<&AnimatedWithAnimator::OnTriggerComplete>(this));
    _animator->SetCustomAnimationDispatchHandler(Bind<&AnimationEventRelay::DispatchEvent>(this));
}

void AnimatedWithAnimator::DoManagedDispose() {
    // A caller still waiting for a single play gets an interruption error, while the animator and
    // the listeners are still in place.
    ReportInterruption(std::exchange(_oneShot, std::nullopt), "Animation interrupted due to behaviour dispose");
    _animator = nullptr;
    ClearEventListeners();
    _currentLoopAnimationName.clear();
}

Ref<IAnimator> AnimatedWithAnimator::RequireAnimator() const {
    if (!_animator) {
        throw InvalidOperationException("Animator is not set.");
    }
    return _animator;
}

void AnimatedWithAnimator::WarnOfIgnoredArguments(float speedMultiply, bool ignoreMixing,
                                                  std::string_view caller) const {
    if (ignoreMixing) {
        LogUtil::Warn("AnimatedWithAnimator has not mixing control support: mixing argument ignored.", typeName(),
                      caller);
    }
    if (speedMultiply > 1) {
        LogUtil::Warn("AnimatedWithAnimator has not speed control support: speedMultiply argument ignored.", typeName(),
                      caller);
    }
}

void AnimatedWithAnimator::Trigger(const std::string& animationName, float animationPosition) {
    // Read now, because SetTrigger may run callbacks that empty or replace _oneShot.
    const std::uint32_t number = _oneShot->number;
    try {
        RequireAnimator()->SetTrigger(animationName, animationPosition);
    } catch (...) {
        // The caller learns of the failure from the exception, so the play is dropped without
        // calling its callback. A newer play is left alone.
        if (IsPending(number)) {
            _oneShot.reset();
        }
        throw;
    }
    // The animator may have answered during SetTrigger, in which case there is nothing left to
    // mark.
    if (!IsPending(number)) {
        return;
    }
    _oneShot->isTriggered = true;
    // An animation of zero length is completed here without waiting for the animator. An empty
    // name has no duration to ask for.
    if (!animationName.empty() && GetAnimationDurationSeconds(animationName) == 0) {
        OnTriggerComplete(Result::Success(animationName));
    }
}

void AnimatedWithAnimator::ReportInterruption(const std::optional<OneShot>& oneShot, std::string_view description,
                                              std::string_view caller) const {
    if (oneShot) {
        oneShot->onComplete(
            Result(CreateError(AnimationErrorCode::kDomain, AnimationErrorCode::ANIMATION_INTERRUPTED,
                               Lang::animationErrorAnimationInterruptedMsg, description, typeName(), nullptr, caller)));
    }
}

void AnimatedWithAnimator::OnTriggerComplete(const Result& result) {
    // When "close" replaces "open", the animator reports the interruption of "open" while _oneShot
    // already holds "close". As "close" is not yet marked as triggered, that result is ignored.
    // Any other result is taken as its own, even during SetTrigger.
    if (_oneShot && (_oneShot->isTriggered || !ErrorExtension::IsAnimationInterrupted(result.error()))) {
        std::exchange(_oneShot, std::nullopt)->onComplete(result);
    }
}

}  // namespace calverin
