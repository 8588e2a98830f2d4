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
        PlayOrFailAsRefused(
            [&] {
                animated->Play(_animationUid, Bind<&PlayAnimatedTask::OnPlayDidComplete>(this), 1, true,
                               _animationPosition);
            },
            [this](int code) { return DescribeRefusal(code); });
    } else if (_skipIfNotActive) {
        Succeed();
    } else {
        FailWith(AnimationErrorCode::OBJECT_NOT_ACTIVE,
                 Concat("View <", _display->name(), "> is not active while _skipIfNotActive is false"),
                 Lang::animationErrorPlayFailedMsg);
    }
}

std::string PlayAnimatedTask::DescribeRefusal(int) const {
    return "Failed play animation with uid: " + _animationUid;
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
    // The loop that follows is asked for only now, which may be long after the play began.
    if (!_nextLoopAnimationUid.empty() &&
        !PlayOrFailAsRefused([this] { StartNextLoop(); }, [this](int code) { return DescribeRefusal(code); })) {
        return;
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
