/*
 * Wraps another task as a step of start-up, passing on its progress and its result unchanged and
 * turning an exception thrown at its launch into a failure.
 */
#include "app/startup/steps/startup_step.h"

#include "localization/lang.h"

namespace calverin {

void StartupStep::Setup(Ref<ITask> step) {
    _step = Require(std::move(step), "step");
    SetupComplete();
}

void StartupStep::DoExecuteIfSetup() {
    ProgressByTask(_step);
    try {
        ExecuteChildTask(_step, Bind<&StartupStep::OnStepComplete>(this));
    } catch (...) {
        // Only a step still working can be failed; otherwise the exception goes on.
        if (!isWorkingPhase()) {
            throw;
        }
        FailWithException(ApplicationErrorCode::UNKNOWN, Concat(_step, " threw"), Lang::applicationErrorStart);
    }
}

void StartupStep::OnStepComplete(const TaskResult& result) {
    if (isWorkingPhase()) {
        CompleteExactlyAs(result);
    }
}

}  // namespace calverin
