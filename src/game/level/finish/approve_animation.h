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

/// Implemented by the location's life, which decides whether there is a gesture this time and plays it.
class IApproveAnimationSource : public virtual Object {
public:
    /// Empty when there is no gesture this time.
    virtual Ref<IPrepareApproveAnimationTask> CreatePrepareApproveAnimation() = 0;
    virtual Ref<ITask> CreateInitApproveAnimation(Ref<IShowApproveDelegate> approveDelegate) = 0;
};

}  // namespace calverin
