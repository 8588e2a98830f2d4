// What plays named animations, and tells of the events in them.
#pragma once

#include <string>
#include <string_view>

#include "core/callback_list.h"
#include "core/result.h"
#include "presentation/views/view.h"

namespace calverin {

/// In place of a start position: from the beginning, mixed with what played before.
inline constexpr float kNoPosition = -1;

/// Throws unless the position is a fraction from 0 to 1.
void CheckAnimationPosition(float animationPosition);

/// An empty name means the object's only animation. A position is a fraction of the animation's length. Playing an
/// unknown name throws `ArgumentException`; asking for its duration, or playing when unable,
/// `InvalidOperationException`.
class IAnimated : public virtual Object {
public:
    /// Empty when nothing plays.
    virtual std::string currentAnimationName() const = 0;
    virtual float GetAnimationDurationSeconds(std::string_view animationName) = 0;

    virtual void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                      float animationPosition = kNoPosition) = 0;
    /// Reports once: without an error at the end, or with `ANIMATION_INTERRUPTED` when stopped or replaced first.
    virtual void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
                      bool ignoreMixing = false, float animationPosition = kNoPosition) = 0;
    virtual void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                          float animationPosition = kNoPosition) = 0;
    /// Shows one frame and holds it.
    virtual void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) = 0;
    virtual void Stop() = 0;
    virtual bool HasAnimation(std::string_view animationName) = 0;
};

using AnimationEventListener = Delegate<void(const std::string& eventId)>;

class IAnimationEventDispatcher : public virtual Object {
public:
    virtual void AddEventListener(AnimationEventListener listener) = 0;
    virtual void RemoveEventListener(const AnimationEventListener& listener) = 0;
};

/// Is told of each keyed event of the playing animation.
class ISkeletalEventDispatcher : public virtual Object {
public:
    virtual void DispatchEvent(const std::string& eventId) = 0;
};

class IAnimatedBehaviour : public virtual IAnimated, public virtual IDisplayBehaviour {};

class IAnimatedView : public virtual IView,
                      public virtual IAnimatedBehaviour,
                      public virtual IAnimationEventDispatcher {};

/// The part of an animated object that passes the events it is told of on to its listeners.
class AnimationEventRelay : public virtual IAnimationEventDispatcher, public virtual ISkeletalEventDispatcher {
public:
    void AddEventListener(AnimationEventListener listener) final { _listeners.Add(std::move(listener)); }
    void RemoveEventListener(const AnimationEventListener& listener) final { _listeners.Remove(listener); }
    /// Refuses an empty id.
    void DispatchEvent(const std::string& eventId) override;

protected:
    void ClearEventListeners() { _listeners.Clear(); }

private:
    InvocationList<const std::string&> _listeners;
};

}  // namespace calverin
