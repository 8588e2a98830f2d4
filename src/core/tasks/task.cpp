/*
 * Drives a task through its executions. `Execute` enters it in a process-wide map, which keeps it
 * alive, and runs the hooks; success, failure and interruption all meet in `CompleteWith`. That
 * stores the result, stops the remaining children, takes the task out of the map, tells the
 * callbacks and then disposes the task unless it is kept or was started again. The state flags
 * reject calls out of turn, and the execution number tells a finished run from a newer one started
 * by its callbacks.
 */
#include "core/tasks/task.h"

#include <algorithm>
#include <map>

namespace calverin {
namespace {

/// This is how a running task owns itself. Never destroyed, since tasks may be running when the process ends.
std::map<ObjectId, Ref<Task>>& RunningTasks() {
    static auto& tasks = *new std::map<ObjectId, Ref<Task>>;
    return tasks;
}

}  // namespace

std::string TaskResult::ToString() const {
    const Ref<ITask> producer = task();
    return Concat("TaskResult{", FieldsText(), ", task=", producer ? producer->typeName() : "", "}");
}

void Task::AddOnCompleteCallback(TaskDidExecuteCallback callback) {
    _onCompleteCallbacks.Add(std::move(callback));
}

void Task::RemoveOnCompleteCallback(const TaskDidExecuteCallback& callback) {
    _onCompleteCallbacks.Remove(callback);
}

void Task::Execute(TaskDidExecuteCallback onComplete) {
    if (_isExecuting) {
        throw InvalidOperationException("Attempt to execute during execution!");
    }
    // Covers the added callbacks only. The flag is down again when the `Execute` callback runs, so
    // that one may restart the task.
    if (_isOnCompleteCallbacksInvoking) {
        throw InvalidOperationException("Attempt to execute a task during its callback invocation!");
    }
    // `DoExecute` may complete and dispose the task, so this reference keeps the object alive
    // until the call returns.
    const Ref<Task> self = Self(this);
    RunningTasks().emplace(objectId(), self);
    _result.reset();
    _isExecuting = true;
    ++_executionNumber;
    _executeCallback = onComplete.Pinned();
    WillExecute();
    DoExecute();
}

void Task::Interrupt() {
    if (!_isExecuting) {
        throw InvalidOperationException("Attempt to interrupt a task that is not executing!");
    }
    if (_isInterrupting) {
        return;
    }
    const Ref<Task> self = Self(this);
    _isInterrupting = true;
    DoInterrupt();
    // `CompleteWith` clears the flag, so if `DoInterrupt` led to a completion after all, a second
    // one, which would throw, is not attempted.
    if (_isInterrupting) {
        CompleteWith(Make<Error>(TaskErrorCode::kDomain, TaskErrorCode::INTERRUPTED, "Interrupt"), {});
    }
}

void Task::Dispose() {
    // From the first callback to the end of `DidComplete` the request is only noted;
    // `CompleteWith` acts on it afterwards.
    _delayedDispose = _isPendingDidComplete;
    if (!_delayedDispose) {
        Disposable::Dispose();
    }
}

std::string Task::ToString() const {
    return Concat("Task{isExecuting=", _isExecuting, ", isInterrupted=", isInterrupted(), ", result=", _result, "}");
}

std::vector<Ref<ITask>> Task::Running() {
    std::vector<Ref<ITask>> tasks;
    for (const auto& [id, task] : RunningTasks()) {
        tasks.push_back(task);
    }
    return tasks;
}

void Task::AbandonRunning() {
    // The map is emptied before the first task is reset, and the taken-out entries keep the tasks
    // alive during the loop.
    for (const auto& [id, task] : std::exchange(RunningTasks(), {})) {
        task->_onCompleteCallbacks.Clear();
        task->Reset();
    }
}

void Task::Succeed() {
    Succeed(_predefinedResult);
}

void Task::Succeed(ResultData data) {
    CompleteWith(nullptr, std::move(data));
}

void Task::Fail(Ref<Error> error, ResultData data) {
    CompleteWith(Require(std::move(error), "error"), std::move(data));
}

void Task::CompleteByChild(const TaskResult& child, ResultData data) {
    Ref<Error> error = child.error();
    // The child's own error would make this task count as interrupted itself, so it is wrapped in
    // one with another code.
    if (child.isInterrupted()) {
        error = Make<Error>(TaskErrorCode::kDomain, TaskErrorCode::CHILD_INTERRUPTED,
                            "Child task execution has been interrupted some how.", "", error);
    }
    CompleteWith(std::move(error), std::move(data));
}

void Task::CompleteExactlyAs(const TaskResult& child) {
    CompleteWith(child.error(), child.data());
}

void Task::ExecuteChildTask(Ref<ITask> child, TaskDidExecuteCallback onComplete) {
    Require(child, "value");
    if (std::find(_children.begin(), _children.end(), child) == _children.end()) {
        _children.push_back(child);
    }
    child->Execute(Bind(this, [this, onComplete = onComplete.Pinned()](const TaskResult& result) {
        OnChildTaskComplete(result);
        // Forgotten before `onComplete` runs, so that callback may execute the same child again
        // and have it listed anew.
        std::erase(_children, result.task());
        onComplete(result);
    }));
}

void Task::ExecuteChildTaskAndComplete(Ref<ITask> child) {
    ExecuteChildTask(std::move(child), Bind(this, [this](const TaskResult& result) {
                         // A child stopped by `InterruptChildren` also reports here, while this
                         // task is already completing; completing it again would throw.
                         if (isWorkingPhase()) {
                             CompleteByChild(result);
                         }
                     }));
}

void Task::WillDispose() {
    if (_isExecuting) {
        throw InvalidOperationException("Attempt to dispose an executing task!");
    }
}

void Task::DoDispose() {
    _onCompleteCallbacks.Dispose();
    Reset();
    Disposable::DoDispose();
}

void Task::CompleteWith(Ref<Error> error, ResultData data) {
    if (_isCompleting) {
        throw InvalidOperationException("Attempt to complete a task that is completing!");
    }
    if (!_isExecuting) {
        throw InvalidOperationException("Attempt to complete a task that is not executing!");
    }
    // Erasing the map entry below may drop the last other reference to the task.
    const Ref<Task> self = Self(this);
    const std::uint32_t execution = _executionNumber;
    _result.emplace(self, std::move(error), std::move(data));
    _isCompleting = true;
    _predefinedResult = {};
    OnComplete();
    // Done while the task still counts as completing, so a child's end cannot complete it a second
    // time.
    InterruptChildren();

    RunningTasks().erase(objectId());
    // Cleared before the callbacks, since `Execute` throws as long as the task counts as
    // executing.
    _isExecuting = _isCompleting = _isInterrupting = false;
    _isPendingDidComplete = true;
    ReleaseCallbacks();
    DidComplete();
    _isPendingDidComplete = false;

    // A later execution, whether it has ended by now or not, answers for the disposal itself.
    const bool wantsDisposal = std::exchange(_delayedDispose, false) || !_manualDispose;
    // If a callback of execution 1 starts execution 2, the numbers differ and this older
    // completion leaves the task alone.
    if (wantsDisposal && execution == _executionNumber) {
        Dispose();
    }
}

void Task::InterruptChildren() {
    // Handles, because one child's end may send another back to its pool and into new hands.
    std::vector<TaskHandle> children(_children.begin(), _children.end());
    _children.clear();
    for (TaskHandle& child : children) {
        child.Interrupt();
    }
}

void Task::ReleaseCallbacks() {
    // A copy: the last callback may execute the task again, which forgets the stored result.
    const TaskResult result = *_result;
    _isOnCompleteCallbacksInvoking = true;
    _onCompleteCallbacks.Invoke(result);
    _isOnCompleteCallbacksInvoking = false;
    // Taken out of the field before the call, because a restart from inside it stores a new
    // callback there.
    std::exchange(_executeCallback, nullptr)(result);
}

// The execution number is left as it is, so a completion still under way can go on comparing
// against it.
void Task::Reset() {
    _children.clear();
    _result.reset();
    _predefinedResult = {};
    _executeCallback = nullptr;
    _manualDispose = _canInterrupted = _isOnCompleteCallbacksInvoking = false;
    _isExecuting = _isCompleting = _isInterrupting = false;
}

Ref<ITask> TaskHandle::get() const {
    return _task && _task->generation() == _generation ? _task : nullptr;
}

bool TaskHandle::isExecuting() const {
    const Ref<ITask> task = get();
    return task && task->isExecuting();
}

void TaskHandle::Interrupt() {
    // The handle is emptied first, so a nested call on it does nothing, while the local copy holds
    // the task.
    const TaskHandle handle = std::exchange(*this, nullptr);
    if (handle.isExecuting()) {
        handle._task->Interrupt();
    }
}

}  // namespace calverin
