/*
 * Range check for animation positions, and the relay's dispatch, which refuses an empty event id
 * before a listener is called.
 */
#include "presentation/animation/animated.h"

namespace calverin {

// Both ends are allowed. `kNoPosition` is -1 and is refused too, so test for it first.
void CheckAnimationPosition(float animationPosition) {
    if (animationPosition < 0 || animationPosition > 1) {
        throw ArgumentOutOfRangeException("animationPosition", "AnimationPosition should be between 0 and 1.");
    }
}

void AnimationEventRelay::DispatchEvent(const std::string& eventId) {
    _listeners.Invoke(RequireNotEmpty(eventId, "eventId"));
}

}  // namespace calverin
