// Lets a state machine's clip start a loop on its own object or on a child, through the event "PlayChildLoopAnimation".
#pragma once

#include "app/engine/entity_behaviour.h"
#include "platform/animator/animator.h"

namespace calverin {

class PlayAnimationByEvent final : public DisposableEntityBehaviour, public IAnimationEventReceiver {
public:
    /// `value` is "Animation", or "Child.Animation" for an active object at or below this one.
    void PlayChildLoopAnimation(std::string_view value);

    void OnAnimationEvent(const AnimationEvent& event, const AnimationClip& clip) override;
};

}  // namespace calverin
