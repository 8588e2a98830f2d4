/*
 * Gives a view the animations of an engine animator by handing requests to an AnimatedWithAnimator
 * that is made on first use. Durations are asked of the animator directly, and reading the current
 * name or removing a listener does not make the player. Activation starts the animator, and
 * disposal ends both.
 */
#include "presentation/views/animated/engine_animated_view.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"

namespace calverin {

void EngineAnimatedView::DescribeFields(FieldList& fields) {
    fields.Add("animator", &EngineAnimatedView::_animator);
}

std::string EngineAnimatedView::currentAnimationName() const {
    return _animated ? _animated->currentAnimationName() : std::string();
}

float EngineAnimatedView::GetAnimationDurationSeconds(std::string_view animationName) {
    // The call fills the field if it can, so the field can be used directly below.
    if (!animator()) {
        throw InvalidOperationException("Unable to retrieve animation duration - Engine animator is not set");
    }
    return _animator->GetAnimationDurationSeconds(animationName);
}

void EngineAnimatedView::Play(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                              float animationPosition) {
    animated()->Play(animationName, speedMultiply, ignoreMixing, animationPosition);
}

void EngineAnimatedView::Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply,
                              bool ignoreMixing, float animationPosition) {
    animated()->Play(animationName, std::move(onPlayDidComplete), speedMultiply, ignoreMixing, animationPosition);
}

void EngineAnimatedView::PlayLoop(std::string_view animationName, float speedMultiply, bool ignoreMixing,
                                  float animationPosition) {
    animated()->PlayLoop(animationName, speedMultiply, ignoreMixing, animationPosition);
}

void EngineAnimatedView::SetAnimationPosition(std::string_view animationName, float animationPosition) {
    animated()->SetAnimationPosition(animationName, animationPosition);
}

void EngineAnimatedView::RemoveEventListener(const AnimationEventListener& listener) {
    // Listeners are kept by the player, so without one there is nothing to remove.
    if (_animated) {
        _animated->RemoveEventListener(listener);
    }
}

void EngineAnimatedView::ActiveDidChange() {
    // Starts the animator as soon as the view is active, without waiting for its first frame or a
    // play.
    if (isSelfActive() && animator()) {
        _animator->Start();
    }
}

void EngineAnimatedView::DoManagedDispose() {
    // First, so that the activation it may bring does not start the disposed animator again.
    View::DoManagedDispose();
    DisposeFields(_animated, _animator);
}

Ref<AnimatedWithAnimator> EngineAnimatedView::animated() {
    if (!_animated) {
        // Kept for the view's lifetime, because each player makes itself the animator's only
        // receiver: a second one would take the results away from the first. With no animator set,
        // the constructor's check applies.
        _animated = Make<AnimatedWithAnimator>(animator());
    }
    return _animated;
}

}  // namespace calverin
