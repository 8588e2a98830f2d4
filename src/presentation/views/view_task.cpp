/*
 * Hands a task's routines to a runner held by reference, which must outlive the task.
 */
#include "presentation/views/view_task.h"

#include "app/engine/application_manager.h"
#include "app/engine/coroutine_runner.h"

namespace calverin {

RoutineHandle ViewTask::StartCoroutine(Routine routine) {
    return _coroutineRunner.InvokeCoroutine(std::move(routine));
}

void ViewTask::StopCoroutine(const RoutineHandle& coroutine) {
    _coroutineRunner.InterruptCoroutine(coroutine);
}

// The cast keeps the division in floating point: a target of 60 gives about 0.0167.
float FrameTolerance(const IApplicationManager& applicationManager) {
    return 1.0f / static_cast<float>(applicationManager.targetFrameRate());
}

}  // namespace calverin
