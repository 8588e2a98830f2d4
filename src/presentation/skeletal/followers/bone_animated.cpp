/*
 * Passes animation calls on to the wrapped view and keeps the bone riders' regulators active while
 * anything plays. A play or loop first activates the regulators; each single play also queues its
 * callback, and the view's answers take callbacks from the front. Once the queue is empty and no
 * loop runs, the regulators are deactivated.
 */
#include "presentation/skeletal/followers/bone_animated.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"

namespace calverin {

void SkeletalBoneAnimated::DescribeFields(FieldList& fields) {
    fields.Add("animated", &SkeletalBoneAnimated::_animated).Required();
    fields.Add("regulators", &SkeletalBoneAnimated::_regulators);
    fields.Add("resetFollowerParams", &SkeletalBoneAnimated::_resetFollowerParams);
    fields.Add("deactivateAnimation", &SkeletalBoneAnimated::_deactivateAnimation);
}

float SkeletalBoneAnimated::GetAnimationDurationSeconds(std::string_view animationName) {
    return _animated->GetAnimationDurationSeconds(animationName);
}

void SkeletalBoneAnimated::Play(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                float animationPosition) {
    Play(animationName, nullptr, speedMultiply, ignoreMixing, animationPosition);
}

void SkeletalBoneAnimated::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                                bool ignoreMixing, float animationPosition) {
    AnimationWillStart();
    // A single play replaces the loop, so its end may count as idle.
    const bool wasInLoop = std::exchange(_isInLoopAnimation, false);
    // Queued before the call, so that an answer given during it already finds its callback.
    _onPlayDidCompleteQueue.push_back(onPlayDidComplete.Pinned());
    try {
        _animated->Play(animationName, Bind<&SkeletalBoneAnimated::OnPlayDidComplete>(this), speedMultiply,
                        ignoreMixing, animationPosition);
    } catch (const ArgumentException&) {
        // A refused play is never answered, and its callback would take the answer of the next.
        if (!_onPlayDidCompleteQueue.empty()) {
            _onPlayDidCompleteQueue.pop_back();
        }
        _isInLoopAnimation = wasInLoop;
        // The regulators were activated above. They are released again unless the restored loop or
        // an older play still needs them.
        CompleteIfIdle();
        throw;
    }
}

void SkeletalBoneAnimated::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                    float animationPosition) {
    AnimationWillStart();
    // Keeps the answer to an earlier single play from releasing the regulators during the loop.
    _isInLoopAnimation = true;
    _animated->PlayLoop(animationName, speedMultiply, ignoreMixing, animationPosition);
}

void SkeletalBoneAnimated::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    _animated->SetAnimationPosition(animationName, animationPosition);
}

void SkeletalBoneAnimated::Stop() {
    if (_animated->isSelfActive()) {
        _animated->Stop();
        // A loop has no callback here that could report its end, so the release is done directly.
        AnimationDidComplete();
    }
}

void SkeletalBoneAnimated::DoManagedDispose() {
    // Cleared first, so that an answer that comes during disposal finds no callback to run.
    _onPlayDidCompleteQueue.clear();
    DisposeFields(_animated, _regulators);
    View::DoManagedDispose();
}

void SkeletalBoneAnimated::AnimationWillStart() {
    for (const Ref<ISkeletalBoneFollowerRegulator>& regulator : _regulators) {
        regulator->Activate();
    }
    if (_deactivateAnimation) {
        _animated->SetActive(true);
    }
}

void SkeletalBoneAnimated::AnimationDidComplete() {
    _isInLoopAnimation = false;
    for (const Ref<ISkeletalBoneFollowerRegulator>& regulator : _regulators) {
        regulator->Deactivate(_resetFollowerParams);
    }
    // A play's callback may have disposed this view.
    if (_deactivateAnimation && _animated) {
        _animated->SetActive(false);
    }
}

// Answers carry no name, so they are matched to plays by order alone, oldest first.
void SkeletalBoneAnimated::OnPlayDidComplete(const Result& result) {
    if (!_onPlayDidCompleteQueue.empty()) {
        const DidComplete callback = std::move(_onPlayDidCompleteQueue.front());
        // Removed before it is called, since the callback may start another play. That play's
        // entry is then in the queue when CompleteIfIdle looks, and the regulators stay active.
        _onPlayDidCompleteQueue.pop_front();
        callback(result);
    }
    CompleteIfIdle();
}

void SkeletalBoneAnimated::CompleteIfIdle() {
    if (_onPlayDidCompleteQueue.empty() && !_isInLoopAnimation) {
        AnimationDidComplete();
    }
}

}  // namespace calverin
