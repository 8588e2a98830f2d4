/*
 * Runs the tasks that wait, pose a view or play an animation on it. A view task finds its view at
 * execution, then calls the subclass's `DoAnimate` under a guard that turns a refusal by the view
 * into a failure. Playing ends through the view's callback or a time limit, whichever comes first.
 * Timers are stopped in `OnComplete`, and the delay also gives input back there.
 */
#include "presentation/animation/tasks/animation_tasks.h"

#include "app/engine/coroutine_runner.h"
#include "app/input/input_controller.h"
#include "localization/lang.h"
#include "presentation/animation/animated.h"
#include "presentation/animation/tasks/scene_view_provider.h"
#include "presentation/scene/location/scene_view.h"

namespace calverin {

void AnimationDelayTask::Setup(float delaySeconds) {
    // Zero is accepted, and only a negative delay is refused.
    if (delaySeconds < 0) {
        throw ArgumentOutOfRangeException("delaySeconds", Concat("Value is out of range: ", delaySeconds));
    }
    _delaySeconds = delaySeconds;
    SetupComplete();
}

void AnimationDelayTask::DoExecuteIfSetup() {
    // Input going off may interrupt whatever this wait belongs to, and this wait with it.
    if (!StillWorkingAfter([&] { _inputController.DisableInteraction(this, GetReason({}, "DoExecute")); })) {
        return;
    }
    // The handle is kept so that `OnComplete` can stop the wait if the task ends early. An empty
    // handle means that nothing will ever finish the task, so it fails at once.
    _waitForSecondsCoroutine = _coroutineRunner.InvokeCoroutine(WaitAndSucceed());
    if (!_waitForSecondsCoroutine) {
        FailWith(AnimationErrorCode::COROUTINE_INVOCATION_FAILED, "AnimationDelayTask coroutine execution failed.",
                 Lang::animationErrorCoroutineInvocationFailedMsg);
    }
}

Routine AnimationDelayTask::WaitAndSucceed() {
    // Keeps the task alive while the coroutine is suspended and through the completion that
    // follows.
    const auto self = Self(this);
    co_await WaitForSeconds(_delaySeconds);
    Succeed();
}

void AnimationDelayTask::OnComplete() {
    // The member is emptied before the interruption, so the handle cannot be used twice.
    _coroutineRunner.InterruptCoroutine(std::exchange(_waitForSecondsCoroutine, {}));
    // Pairs with `DisableInteraction` in `DoExecuteIfSetup`. Without it input would stay off after
    // the wait.
    _inputController.EnableInteraction(this, GetReason());
    AnimationTaskBase::OnComplete();
}

void AnimatedViewTask::Setup(std::string animatedViewUid, std::string animationUid) {
    // Only the view's uid must not be empty. The animation's uid is passed on unchecked.
    _animatedViewUid = RequireNotEmpty(std::move(animatedViewUid), "animatedViewUid");
    _animationUid = std::move(animationUid);
    SetupComplete();
}

const Ref<ISceneView>& AnimatedViewTask::sceneView() const {
    return _sceneViewProvider.view();
}

Ref<IAnimatedView> AnimatedViewTask::FindView(ISceneView& sceneView) {
    return sceneView.GetView<IAnimatedView>(_animatedViewUid);
}

void AnimatedViewTask::DoExecuteIfSetup() {
    // Looked up now and not in `Setup`, because the current scene view may change between the two.
    // A missing scene view and a missing animated view share one error code but differ in
    // description.
    _animatedView = sceneView() ? FindView(*sceneView()) : nullptr;
    if (!_animatedView) {
        FailWith(AnimationErrorCode::ANIMATED_VIEW_NOT_FOUND,
                 sceneView() ? Concat("Animation ", _animatedViewUid, " is missing") : "Scene view is missing",
                 Lang::animationErrorPlayFailedMsg);
        return;
    }
    PlayOrFailAsRefused([this] { DoAnimate(); }, [this](int code) { return DescribeRefusal(code); });
}

void SetAnimationEndTask::DoAnimate() {
    // Sets the pose at position 1 and succeeds in the same call, without waiting for a callback.
    _animatedView->SetAnimationPosition(_animationUid, 1);
    Succeed();
}

std::string SetAnimationEndTask::DescribeRefusal(int code) const {
    // Any code other than the invalid state is described as invalid arguments.
    return code == AnimationErrorCode::PLAY_FAILED_INVALID_STATE ? "SetEndAnimation invalid state"
                                                                 : "SetEndAnimation invalid arguments";
}

void AnimationPlayTask::Setup(std::string animatedViewUid, std::string animationUid, int maxDurationSeconds) {
    // Stored first, because the base `Setup` ends by marking the setup complete.
    _maxDurationSeconds = maxDurationSeconds;
    AnimatedViewTask::Setup(std::move(animatedViewUid), std::move(animationUid));
}

void AnimationPlayTask::DoAnimate() {
    // The timer starts before the play: if the play ends at once, `OnComplete` already has a
    // handle to stop. A limit of 5 allows five seconds, while 0 or -1 starts no timer.
    if (_maxDurationSeconds >= 1) {
        _maxDurationCoroutine = _coroutineRunner.InvokeCoroutine(FailAfterMaxDuration());
    }
    DoPlayAnimation();
}

void AnimationPlayTask::DoPlayAnimation() {
    _animatedView->Play(_animationUid, Bind<&AnimationPlayTask::OnPlayDidComplete>(this));
}

void AnimationPlayTask::OnPlayDidComplete(const Result& result) {
    // A failed result has already failed the task inside the check, so only a good one goes on to
    // `Succeed`.
    if (CheckResultOrFail(result, AnimationErrorCode::PLAY_FAILED_UNKNOWN, DescribeFailure("play error"),
                          Lang::animationErrorPlayFailedMsg)) {
        Succeed();
    }
}

Routine AnimationPlayTask::FailAfterMaxDuration() {
    const auto self = Self(this);
    co_await WaitForSeconds(static_cast<float>(_maxDurationSeconds));
    FailWith(AnimationErrorCode::LONGER_THAN_MAX_DURATION,
             Concat("Play animation <", _animationUid, "> for view <", _animatedViewUid, "> do execute longer than ",
                    _maxDurationSeconds, " seconds"),
             Lang::animationErrorPlayFailedMsg);
}

std::string AnimationPlayTask::DescribeFailure(std::string_view reason) const {
    return Concat("Failed play animation <", _animationUid, "> on view <", _animatedViewUid, "> due to ", reason, ".");
}

void AnimationPlayTask::DoInterrupt() {
    _animatedView->Stop();
}

void AnimationPlayTask::OnComplete() {
    // Stops the timer once the task has ended, so that it cannot report a late failure.
    _coroutineRunner.InterruptCoroutine(std::exchange(_maxDurationCoroutine, {}));
    AnimatedViewTask::OnComplete();
}

}  // namespace calverin
