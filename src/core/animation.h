// The mark of a task that is a visual effect. The kinds of animation are in presentation/animation.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class IAnimation : public virtual ITask {};

}  // namespace calverin
