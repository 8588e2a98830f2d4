// What the board's animation system asks for each request that it plays, which the level flow answers.
#pragma once

#include "core/tasks/task.h"
#include "match3/model/animation_id.h"

namespace calverin {

class IAnimation;

/// Makes the task that plays one animation request, a `PlayAnimationTask`. The level flow's task factory is the one
/// bound.
class IPlayAnimationTaskFactory : public virtual Object {
public:
    /// Refuses a missing animation.
    virtual Ref<ITask> CreatePlayAnimation(Ref<IAnimation> animation, AnimationId animationId, int animEntityId,
                                           bool canInterrupted) = 0;
};

}  // namespace calverin
