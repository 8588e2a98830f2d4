// The detective's approval after a won level: prepared while the level ends, and played by whoever shows the win.
#pragma once

#include "base/object.h"
#include "core/tasks/task.h"

namespace calverin {

class IShowApproveDelegate : public virtual Object {
public:
    virtual void PlayApproveAnimation() = 0;
};

class IPrepareApproveAnimationTask : public virtual ITask, public virtual IShowApproveDelegate {};

}  // namespace calverin
