/*
 * Runs one request as a child task and runs the same task object again after each confirmed fault
 * of the device. Control goes from `Send` to `OnAnswered`, and for such a fault on to
 * `OnFaultTold`, which sends again or fails.
 */
#include "service/end_points/request_until_stored_task.h"

#include "core/error_handler.h"

namespace calverin {

RequestUntilStoredTask::RequestUntilStoredTask(Ref<ITask> request, IConnectionErrorHandler& faults)
    : _request(Require(std::move(request), "request")), _faults(faults) {
    // It runs again at each confirmation, and goes when this task goes.
    _request->setManualDispose(true);
}

void RequestUntilStoredTask::Send() {
    ExecuteChildTask(_request, Bind<&RequestUntilStoredTask::OnAnswered>(this));
}

void RequestUntilStoredTask::OnAnswered(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.isInterrupted() || !ErrorExtension::FindDeviceError(result.error())) {
        CompleteExactlyAs(result);
        return;
    }
    // Kept because `told` carries only the error of the telling, while the caller must get the
    // request's own.
    _refusal = result.error();
    _faults.HandleError(result.error(), Bind<&RequestUntilStoredTask::OnFaultTold>(this), true);
}

void RequestUntilStoredTask::OnFaultTold(const Result& told) {
    if (!isWorkingPhase()) {
        return;
    }
    const Ref<Error> refusal = std::exchange(_refusal, nullptr);
    if (told.error()) {
        Fail(refusal);
    } else {
        Send();
    }
}

void RequestUntilStoredTask::DoDispose() {
    _refusal = nullptr;
    if (_request && !_request->isExecuting()) {
        // Manual disposal kept the request for another run, and no further run follows.
        _request->setManualDispose(false);
        std::exchange(_request, nullptr)->Dispose();
    }
    Task::DoDispose();
}

}  // namespace calverin
