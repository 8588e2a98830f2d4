/*
 * Pooled tasks that wrap a tween, wait for another animation or an event, switch something on or
 * off, or run children together. `Setup` comes first and stores what the run needs,
 * `DoExecuteIfSetup` starts it, and a callback or the same call ends it. Callbacks check
 * `isWorkingPhase`, as they may arrive after the task has ended. Waits unsubscribe in
 * `OnComplete`, since the object can be used again.
 */
#include "presentation/animation/basic_animations.h"

#include "core/log.h"
#include "localization/lang.h"
#include "platform/scene/scene_object.h"
#include "presentation/animation/animated.h"
#include "presentation/animation/animation_error.h"
#include "presentation/animation/tween/tween_manager.h"

namespace calverin {

void TweenAnimation::Setup(Ref<Tween> tween, UpdateType updateType, const Action& setupAction) {
    // Checked before anything is stored, so a refused tween leaves the task without a setup.
    if (_tweenManager.IsPlaying(tween)) {
        throw ArgumentException("Tween is playing.", "tween");
    }
    SetupComplete();
    // Must come before `HoldTween`, which puts this type on the tween.
    _updateType = updateType;
    _setupAction = setupAction.Pinned();
    HoldTween(std::move(tween));
}

void TweenAnimation::DoExecuteIfSetup() {
    // Without a tween from `Setup`, one is asked of `CreateTween` only now, at execution.
    if (!_tween) {
        HoldTween(CreateTween());
    }
    _setupAction();
    // The setup action is outside code and may have ended this task. Playing the tween then would
    // animate for a task that is over.
    if (!isWorkingPhase()) {
        return;
    }
    if (_tween) {
        // Registered before `Play`, so that an abort is reported from the start of playing.
        _tween->OnAbort(Bind<&TweenAnimation::OnTweenAborted>(this));
        _tweenManager.Play(_tween, Bind<&TweenAnimation::OnTweenComplete>(this));
    } else {
        constexpr const char* kNoTween = "Tween not created!";
        ULog::Error(kNoTween);
        Fail(Make<Error>("Tolvo.Calverin.Game", 0, kNoTween));
    }
}

void TweenAnimation::DoManagedDispose() {
    KillTween();
    _setupAction = nullptr;
}

void TweenAnimation::HoldTween(Ref<Tween> tween) {
    _tween = std::move(tween);
    if (_tween) {
        _tween->SetUpdate(_updateType);
    }
}

void TweenAnimation::KillTween() {
    // The field is emptied before the kill, so a callback that comes back here finds no tween, and
    // a second call does nothing.
    if (const Ref<Tween> tween = std::exchange(_tween, nullptr)) {
        _tweenManager.Kill(tween);
    }
}

void TweenAnimation::OnTweenComplete() {
    if (isWorkingPhase()) {
        // Let go before `Succeed`, so that a disposal caused by the completion does not kill a
        // tween that has already ended.
        _tween = nullptr;
        Succeed();
    }
}

// Something other than this task stopped the tween. A kill by `DoManagedDispose` after completion
// is ignored by the phase check.
void TweenAnimation::OnTweenAborted() {
    if (isWorkingPhase()) {
        _tween = nullptr;
        FailWith(AnimationErrorCode::ANIMATION_INTERRUPTED, "Tween was stopped before its end.",
                 Lang::animationErrorAnimationInterruptedMsg);
    }
}

void WaitForCompleteAnimation::Setup(Ref<IAnimation> animation) {
    _animation = Require(std::move(animation), "animation");
    // Interrupting the wait ends only the wait; the awaited animation is not touched.
    MarkAsCanInterrupted();
    SetupComplete();
}

void WaitForCompleteAnimation::DoExecuteIfSetup() {
    _animation->AddOnCompleteCallback(Bind<&WaitForCompleteAnimation::OnAnimationComplete>(this));
}

void WaitForCompleteAnimation::OnComplete() {
    PoolableAnimation::OnComplete();
    if (_animation) {
        // Needed when the wait ends first, for example by interruption. Otherwise the awaited
        // animation would later call into a task that may already serve another use.
        _animation->RemoveOnCompleteCallback(Bind<&WaitForCompleteAnimation::OnAnimationComplete>(this));
    }
}

// Does not look at how the animation ended, so its failure also ends the wait as a success.
void WaitForCompleteAnimation::OnAnimationComplete() {
    if (isWorkingPhase()) {
        Succeed();
    }
}

void WaitForEventAnimation::Setup(Ref<IAnimationEventDispatcher> eventDispatcher, std::string eventId) {
    _eventId = RequireNotEmpty(std::move(eventId), "eventId");
    _eventDispatcher = Require(std::move(eventDispatcher), "eventDispatcher");
    SetupComplete();
}

void WaitForEventAnimation::DoExecuteIfSetup() {
    _eventDispatcher->AddEventListener(Bind<&WaitForEventAnimation::OnEvent>(this));
}

void WaitForEventAnimation::OnComplete() {
    PoolableAnimation::OnComplete();
    // `DoManagedDispose` empties this field, so it can be null here.
    if (_eventDispatcher) {
        _eventDispatcher->RemoveEventListener(Bind<&WaitForEventAnimation::OnEvent>(this));
    }
}

void WaitForEventAnimation::DoManagedDispose() {
    _eventId.clear();
    _eventDispatcher = nullptr;
}

void WaitForEventAnimation::OnEvent(const std::string& eventId) {
    // Listeners are called from a snapshot, so an earlier one may have ended this wait.
    if (RequireNotEmpty(std::string_view(eventId), "eventId") == _eventId && isWorkingPhase()) {
        Succeed();
    }
}

void SetActiveAnimation::Setup(Ref<IDisplayBehaviour> behaviour, bool active) {
    _behaviour = Require(std::move(behaviour), "behaviour");
    _active = active;
    SetupComplete();
}

void SetActiveAnimation::DoExecuteIfSetup() {
    _behaviour->SetActive(_active);
    // There is nothing to wait for, so the task completes inside its own execution.
    Succeed();
}

void SetViewActiveAnimation::Setup(Ref<SceneObject> view, bool active) {
    _view = Require(std::move(view), "view");
    _active = active;
    SetupComplete();
}

void SetViewActiveAnimation::DoExecuteIfSetup() {
    _view->SetActive(_active);
    Succeed();
}

void ParallelAnimation::Setup(const std::vector<Ref<IAnimation>>& animations) {
    // Marked before the children are added, so a second call is refused even if the first one
    // threw halfway.
    if (std::exchange(_setupCompleted, true)) {
        throw InvalidOperationException("Setup already done");
    }
    for (const Ref<IAnimation>& animation : animations) {
        Add(animation);
    }
}

}  // namespace calverin
