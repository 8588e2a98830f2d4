/*
 * Finishes small tasks when they run or when they are signalled from outside. A signal that
 * arrives before the start is kept in a flag and read on execution.
 */
#include "core/feature/auxiliary_tasks.h"

namespace calverin {

void CallActionTask::Setup(Action action) {
    _action = Require(std::move(action), "action");
    SetupComplete();
}

void CallActionTask::DoExecuteIfSetup() {
    // Taken before the call, because the action may interrupt this task and start it again;
    // succeeding then would end the newer run.
    const std::uint32_t execution = executionNumber();
    _action();
    // The action may have interrupted the very composite that runs it.
    if (isWorkingPhase() && execution == executionNumber()) {
        Succeed();
    }
}

void ManualCompleteTask::Complete() {
    if (isWorkingPhase()) {
        Succeed();
    } else {
        _completeOnStart = true;
    }
}

void ManualCompleteTask::DoExecute() {
    // Resets the flag, so one early signal completes one run only.
    if (std::exchange(_completeOnStart, false)) {
        Succeed();
    }
}

void WaitTask::Ready() {
    if (isWorkingPhase()) {
        Succeed();
    } else {
        _ready = true;
    }
}

void WaitTask::DoExecute() {
    // The flag is left set, so later runs also end at once until disposal clears it.
    if (_ready) {
        Succeed();
    }
}

void CompleteWaitTask::Setup(Ref<IWaitTask> waitTask) {
    _waitTask = Require(std::move(waitTask), "value");
    SetupComplete();
}

void CompleteWaitTask::DoExecuteIfSetup() {
    _waitTask->Ready();
    // Ending the wait may have set off work that stopped this task.
    if (isWorkingPhase()) {
        Succeed();
    }
}

}  // namespace calverin
