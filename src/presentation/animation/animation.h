// The base of the visual effects that take time. Each is a task, and most come from the pool through a factory.
#pragma once

#include "core/animation.h"
#include "core/feature/task_base.h"
#include "core/poolable.h"
#include "core/tasks/composite_task.h"
#include "presentation/animation/animation_error.h"

namespace calverin {

/// Writing `canInterrupted` also writes it to the unfinished children, but not to those added later.
class ICompositeAnimation : public virtual ICompositeTask, public virtual IAnimation {};

class Animation : public DomainTask<AnimationErrorCode, LogSection::Animation>, public virtual IAnimation {};

/// Goes back to its pool when disposed, so `DoManagedDispose` must drop whatever it animated.
using PoolableAnimation = Poolable<Animation>;

}  // namespace calverin
