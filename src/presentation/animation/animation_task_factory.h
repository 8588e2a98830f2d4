// The animation tasks that stories and panels compose: delays, and plays of the views of a scene by their uid.
#pragma once

#include <string>

#include "core/tasks/task.h"

namespace calverin {

class ICharacter;

class IAnimationTaskFactory : public virtual IDisposable {
public:
    /// Holds the location's input lock while it waits.
    virtual Ref<ITask> CreateDelayTask(float delaySeconds) = 0;
    virtual Ref<ITask> CreatePlayTask(std::string animatedViewUid, std::string animationUid,
                                      float maxDurationSeconds) = 0;
    virtual Ref<ITask> CreatePlayRandomTask(Ref<ICharacter> character, std::string animationUid) = 0;
    virtual Ref<ITask> CreateSetEndTask(std::string animatedViewUid, std::string animationUid) = 0;
};

}  // namespace calverin
