// Stand-ins for the subsystems that are not built yet. Their tasks succeed at once. Each goes when the real thing
// comes.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class IDependencyContrainer;

/// Binds only what nothing else has.
void BindPending(IDependencyContrainer& container);

Ref<ITask> CreatePendingStartTutorial(IDependencyContrainer& container);

}  // namespace calverin
