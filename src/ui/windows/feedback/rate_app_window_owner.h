// What the shell asks of the windows when it is time to ask for a rating.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

/// Keeps the window that asks for a rating, which it makes on first use.
class IRateAppWindowOwner : public virtual Object {
public:
    virtual Ref<ITask> CreateShowRateApp() = 0;
};

}  // namespace calverin
