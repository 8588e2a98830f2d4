// The animation tasks that stories and panels compose: delays, and plays of the views of a scene by their uid.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class ISceneCharacter;

/// Its data is the character's uid.
class IRandomAnimationPlayTask : public virtual ITask {
public:
    /// Ends the animation early, as a success.
    virtual void Stop() = 0;
};

class IAnimationTaskFactory : public virtual IDisposable {
public:
    /// Holds the location's input lock while it waits.
    virtual Ref<ITask> CreateDelayTask(float delaySeconds) = 0;
    /// A limit under 1 is none. When it runs out the task fails, and the animation plays on.
    virtual Ref<ITask> CreatePlayTask(std::string animatedViewUid, std::string animationUid,
                                      int maxDurationSeconds) = 0;
    virtual Ref<IRandomAnimationPlayTask> CreatePlayRandomTask(Ref<ISceneCharacter> character,
                                                               std::string animationUid) = 0;
    /// Shows the animation's last frame.
    virtual Ref<ITask> CreateSetEndTask(std::string animatedViewUid, std::string animationUid) = 0;
};

}  // namespace calverin
