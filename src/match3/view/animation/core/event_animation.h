// Board animations that others wait on for a named moment, and the wait itself.
#pragma once

#include "presentation/animation/animated.h"
#include "presentation/animation/animation.h"

namespace calverin {

class IGameplayAnimatedView;

namespace AnimationEvent {
/// What the animation touches may be unlocked.
inline constexpr const char* kReady = "Ready";
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kDestroyed = "Destroyed";
/// The last event of every event animation, also of one that is thrown away unplayed.
inline constexpr const char* kDisposed = "Disposed";
}  // namespace AnimationEvent

class IEventAnimation : public virtual IAnimation, public virtual IAnimationEventDispatcher {};

/// Its listeners hear its own events and those of one animated view, until it is disposed.
class EventAnimation : public Animation, public virtual IEventAnimation {
public:
    void AddEventListener(AnimationEventListener listener) final { _eventListeners.Add(std::move(listener)); }
    void RemoveEventListener(const AnimationEventListener& listener) final { _eventListeners.Remove(listener); }

protected:
    /// Relays the view's events from now on; null stops that.
    void SetEventDispatcher(Ref<IAnimationEventDispatcher> view);
    void DispatchEvent(const std::string& eventId);

    void WillDispose() override;

private:
    Ref<IAnimationEventDispatcher> _eventDispatcher;
    InvocationList<const std::string&> _eventListeners;
};

using PoolableEventAnimation = Poolable<EventAnimation>;

/// Succeeds when an animation that someone else plays has raised an event or has ended, even if that was before this
/// wait began.
class WaitForMomentAnimation final : public PoolableAnimation {
public:
    /// With an empty `eventId` it waits for the end alone.
    void Setup(const Ref<ITask>& animation, std::string eventId);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { StopListening(); }

    void OnEvent(const std::string& eventId);
    void OnMoment();
    void StopListening();

    TaskHandle _animation;
    std::string _eventId;
    bool _hasCome = false;
};

}  // namespace calverin
