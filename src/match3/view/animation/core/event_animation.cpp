/*
 * Passes the events of one animated view on to an animation's own listeners, and lets a task wait
 * for such an event or for the end of another task.
 */
#include "match3/view/animation/core/event_animation.h"

namespace calverin {

void EventAnimation::SetEventDispatcher(Ref<IAnimationEventDispatcher> view) {
    if (view == _eventDispatcher) {
        return;
    }
    // Bound afresh on each call, so removal relies on equal bindings comparing equal.
    const AnimationEventListener relay = Bind<&EventAnimation::DispatchEvent>(this);
    if (_eventDispatcher) {
        _eventDispatcher->RemoveEventListener(relay);
    }
    _eventDispatcher = std::move(view);
    if (_eventDispatcher) {
        _eventDispatcher->AddEventListener(relay);
    }
}

void EventAnimation::DispatchEvent(const std::string& eventId) {
    _eventListeners.Invoke(RequireNotEmpty(eventId, "eventId"));
}

void EventAnimation::WillDispose() {
    Animation::WillDispose();
    // The view is cut off first so that Disposed is the last event heard, and the listeners are
    // cleared only after hearing it.
    SetEventDispatcher(nullptr);
    DispatchEvent(AnimationEvent::kDisposed);
    _eventListeners.Clear();
}

void WaitForMomentAnimation::Setup(const Ref<ITask>& animation, std::string eventId) {
    _animation = Require(animation, "animation");
    _eventId = std::move(eventId);
    // Cleared before subscribing, so that a callback during Setup is not lost.
    _hasCome = false;
    animation->AddOnCompleteCallback(Bind<&WaitForMomentAnimation::OnMoment>(this));
    if (const auto dispatcher = TryAs<IAnimationEventDispatcher>(animation)) {
        dispatcher->AddEventListener(Bind<&WaitForMomentAnimation::OnEvent>(this));
    }
    MarkAsCanInterrupted();
    SetupComplete();
}

void WaitForMomentAnimation::DoExecuteIfSetup() {
    if (_hasCome) {
        Succeed();
    }
}

void WaitForMomentAnimation::OnEvent(const std::string& eventId) {
    // Disposal ends the wait too, or an event that never came would block it for good.
    if (eventId == _eventId || eventId == AnimationEvent::kDisposed) {
        OnMoment();
    }
}

void WaitForMomentAnimation::OnMoment() {
    _hasCome = true;
    StopListening();
    // Before execution only the flag is set, and DoExecuteIfSetup then succeeds at once.
    if (isWorkingPhase()) {
        Succeed();
    }
}

void WaitForMomentAnimation::StopListening() {
    // Emptying the handle makes a second call harmless.
    if (const Ref<ITask> animation = std::exchange(_animation, nullptr).get()) {
        animation->RemoveOnCompleteCallback(Bind<&WaitForMomentAnimation::OnMoment>(this));
        if (const auto dispatcher = TryAs<IAnimationEventDispatcher>(animation)) {
            dispatcher->RemoveEventListener(Bind<&WaitForMomentAnimation::OnEvent>(this));
        }
    }
}

}  // namespace calverin
