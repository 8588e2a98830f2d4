// Animation by parameters: a bool holds a loop and a trigger fires a single play, over a state machine or a skeleton.
#pragma once

#include <vector>

#include "presentation/animation/animated.h"
#include "presentation/views/iso/iso_direction.h"

namespace calverin {

using AnimationNameFilter = Delegate<bool(std::string_view animationName)>;

/// Begins the names of the animations that a character plays by itself when idle.
inline constexpr std::string_view kRandomAnimationPrefix = "Rand/";

class IAnimator : public virtual Object {
public:
    virtual IsoDirection isoDirection() const = 0;
    virtual void setIsoDirection(IsoDirection direction) = 0;
    virtual bool isStarted() const = 0;
    /// Does nothing the second time.
    virtual void Start() = 0;

    virtual bool GetBool(std::string_view paramName) const = 0;
    virtual void SetBool(std::string_view paramName, bool value) = 0;
    virtual float GetFloat(std::string_view paramName) const = 0;
    virtual void SetFloat(std::string_view paramName, float value) = 0;
    /// An empty name means the only trigger.
    virtual void SetTrigger(std::string_view triggerName, float animationPosition = kNoPosition) = 0;
    virtual void StopTrigger() = 0;
    virtual void SetAnimationState(std::string_view stateName, float animationPosition) = 0;

    /// Each replaces the one receiver. A result's data, where there is any, is the trigger's name.
    virtual void SetTriggerAnimationCompleteHandler(DidComplete handler) = 0;
    virtual void SetCustomAnimationDispatchHandler(AnimationEventListener handler) = 0;

    virtual float GetAnimationDurationSeconds(std::string_view animationName) = 0;
    virtual bool HasAnimation(std::string_view animationName) = 0;
    virtual std::vector<std::string> GetAnimationNames(const AnimationNameFilter& filter = nullptr) const = 0;
    virtual std::vector<std::string> GetRandomAnimationNames() const = 0;
};

}  // namespace calverin
