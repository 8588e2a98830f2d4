// A request that this device refused, as on a full disk, is made again until the save takes it: the game has often
// acted on it before the answer, as on a level won or money paid, and a passing fault must not lose that.
#pragma once

#include "core/tasks/task.h"

namespace calverin {

class IConnectionErrorHandler;

/// The player is told of each such fault, and each confirmation makes the request again. Any other outcome, or a fault
/// that cannot be told, is the request's own. The request is made once more at most at each confirmation, so the save
/// changes in the order of the calls, and those that come after it wait.
class RequestUntilStoredTask final : public Task {
public:
    RequestUntilStoredTask(Ref<ITask> request, IConnectionErrorHandler& faults);

private:
    void DoExecute() override { Send(); }
    void DoDispose() override;

    void Send();
    void OnAnswered(const TaskResult& result);
    void OnFaultTold(const Result& told);

    Ref<ITask> _request;
    IConnectionErrorHandler& _faults;
    /// The last refusal, while the player is told of it.
    Ref<Error> _refusal;
};

}  // namespace calverin
