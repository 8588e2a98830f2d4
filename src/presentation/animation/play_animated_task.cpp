#include "presentation/animation/play_animated_task.h"

#include "localization/lang.h"
#include "presentation/animation/animation_util.h"

namespace calverin {

void PlayAnimatedTask::Setup(Ref<IAnimated> animated, std::string animationUid, std::string nextLoopAnimationUid,
                             float animationPosition, bool playLoopOrSetPosition) {
    _animationUid = RequireNotEmpty(std::move(animationUid), "animationUid");
    _animated = Require(std::move(animated), "animated");
    _nextLoopAnimationUid = std::move(nextLoopAnimationUid);
    _animationPosition = animationPosition;
    _playLoopOrSetPosition = playLoopOrSetPosition;
    SetupComplete();
}

void PlayAnimatedTask::SetupForView(const Ref<IAnimatedBehaviour>& view, std::string animationUid,
                                    std::string nextLoopAnimationUid, float animationPosition, bool skipIfNotActive) {
    Setup(view, std::move(animationUid), std::move(nextLoopAnimationUid), animationPosition, false);
    _display = view;
    _skipIfNotActive = skipIfNotActive;
}

void PlayAnimatedTask::DoExecuteIfSetup() {
    if (!_display || _display->isActiveInHierarchy()) {
        // A play that ends at once disposes this task while the object is still at work.
        const Ref<IAnimated> animated = _animated;
        // Mixing is always asked to be ignored, which a view driven by an animator warns that it cannot do. A clip
        // that the object lacks, or a state in which it cannot play, fails the play: the content is at fault, and the
        // callers of a play wait for its completion.
        try {
            animated->Play(_animationUid, Bind<&PlayAnimatedTask::OnPlayDidComplete>(this), 1, true,
                           _animationPosition);
        } catch (const ArgumentException&) {
            FailAsRefused(AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND);
        } catch (const InvalidOperationException&) {
            FailAsRefused(AnimationErrorCode::PLAY_FAILED_INVALID_STATE);
        }
    } else if (_skipIfNotActive) {
        Succeed();
    } else {
        FailWith(AnimationErrorCode::OBJECT_NOT_ACTIVE,
                 Concat("View <", _display->name(), "> is not active while _skipIfNotActive is false"),
                 Lang::animationErrorPlayFailedMsg);
    }
}

void PlayAnimatedTask::FailAsRefused(int code) {
    // Once the task has completed, the exception is not the object's but that of whatever ran next.
    if (!isWorkingPhase()) {
        throw;
    }
    FailWithException(code, "Failed play animation with uid: " + _animationUid, Lang::animationErrorPlayFailedMsg);
}

void PlayAnimatedTask::DoManagedDispose() {
    _display = nullptr;
    _animated = nullptr;
}

void PlayAnimatedTask::OnPlayDidComplete(const Result& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        FailWith(AnimationErrorCode::PLAY_FAILED_UNKNOWN, "Failed play animation with uid: " + _animationUid,
                 Lang::animationErrorPlayFailedMsg, result.error(), _animated);
        return;
    }
    if (!_nextLoopAnimationUid.empty()) {
        // The loop that follows is asked for only now, which may be long after the play began.
        try {
            StartNextLoop();
        } catch (const ArgumentException&) {
            return FailAsRefused(AnimationErrorCode::PLAY_FAILED_ANIMATION_NOT_FOUND);
        } catch (const InvalidOperationException&) {
            return FailAsRefused(AnimationErrorCode::PLAY_FAILED_INVALID_STATE);
        }
    }
    Succeed(_animated);
}

void PlayAnimatedTask::StartNextLoop() {
    if (_playLoopOrSetPosition) {
        AnimationUtil::PlayLoopOrSetPosition(*_animated, _nextLoopAnimationUid, false);
    } else {
        _animated->PlayLoop(_nextLoopAnimationUid);
    }
}

}  // namespace calverin
