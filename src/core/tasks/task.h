// The unit of all work that takes time. Each execution ends in exactly one completion, possibly inside `Execute`.
//
// A completion tells, in this order: the added callbacks, the callback given to `Execute`, `DidComplete`. Then the task
// disposes itself, unless it is marked for manual disposal or was executed again. A running task owns itself.
#pragma once

#include <optional>
#include <vector>

#include "core/callback_list.h"
#include "core/disposable.h"
#include "core/result.h"

namespace calverin {

class ITask;

class TaskResult : public Result {
public:
    TaskResult(const Ref<ITask>& task, Ref<Error> error, ResultData data = {})
        : Result(std::move(error), std::move(data)), _task(task) {}

    /// Only for the task's own interruption: that of a child (code 3) and a user's cancel (code 2) are not.
    bool isInterrupted() const { return ErrorExtension::IsTaskInterrupted(error()); }

    /// Always there during the task's completion.
    Ref<ITask> task() const { return _task.Lock(); }

    std::string ToString() const;

private:
    Weak<ITask> _task;
};

using TaskDidExecuteCallback = Delegate<void(const TaskResult&)>;

class ITask : public virtual IDisposable {
public:
    /// Of the last completion; null before the first, during an execution and after disposal.
    virtual const TaskResult* result() const = 0;
    virtual bool isExecuting() const = 0;
    virtual bool isInterrupted() const = 0;

    /// An added callback hears every execution, until it is removed or the task is disposed.
    virtual void AddOnCompleteCallback(TaskDidExecuteCallback callback) = 0;
    virtual void RemoveOnCompleteCallback(const TaskDidExecuteCallback& callback) = 0;

    /// `onComplete` hears this execution only, and may execute the task again.
    virtual void Execute(TaskDidExecuteCallback onComplete = nullptr) = 0;

    /// Throws unless the task is executing; see `TaskHandle` for a task that may have ended.
    virtual void Interrupt() = 0;

    /// Whoever sets this keeps the task after its completion, and must dispose it.
    virtual void setManualDispose(bool manual) = 0;

    /// Whether an interruption is an expected end: it is not traced, and a parent may count it as a success.
    virtual bool canInterrupted() const = 0;
    virtual void setCanInterrupted(bool can) = 0;
    void MarkAsCanInterrupted() { setCanInterrupted(true); }
};

/// Any completing call (`Succeed`, `Fail`, starting a child) may dispose `this` before it returns: afterwards return,
/// or test `isWorkingPhase()`.
class Task : public Disposable, public virtual ITask {
public:
    const TaskResult* result() const final { return _result ? &*_result : nullptr; }
    bool isExecuting() const final { return _isExecuting; }
    bool isInterrupted() const final { return _result && _result->isInterrupted(); }

    void AddOnCompleteCallback(TaskDidExecuteCallback callback) final;
    void RemoveOnCompleteCallback(const TaskDidExecuteCallback& callback) final;
    void Execute(TaskDidExecuteCallback onComplete = nullptr) final;
    void Interrupt() final;

    void setManualDispose(bool manual) final { _manualDispose = manual; }
    bool canInterrupted() const final { return _canInterrupted; }
    void setCanInterrupted(bool can) override { _canInterrupted = can; }

    /// From inside the task's own completion it takes effect when that has ended. Throws for an executing task.
    void Dispose() final;

    std::string ToString() const override;

    /// Every task that is executing, oldest first: what a stalled game is waiting for.
    static std::vector<Ref<ITask>> Running();

    /// Lets go of every executing task without completing it, when the game that it belonged to is gone.
    static void AbandonRunning();

protected:
    bool isInterrupting() const { return _isInterrupting; }
    bool isCompleting() const { return _isCompleting; }

    /// The only phase in which the task may complete in answer to an event.
    bool isWorkingPhase() const { return _isExecuting && !_isInterrupting && !_isCompleting; }

    /// Tells one execution from the next, for a loop whose body may end and restart the task.
    std::uint32_t executionNumber() const { return _executionNumber; }

    /// The data of a plain `Succeed()`; forgotten at each completion.
    const ResultData& predefinedResult() const { return _predefinedResult; }
    void setPredefinedResult(ResultData data) { _predefinedResult = std::move(data); }

    void Succeed();
    void Succeed(ResultData data);
    void Fail(Ref<Error> error, ResultData data = {});

    /// Ends with the child's error and the given data. An interrupted child gives code 3.
    void CompleteByChild(const TaskResult& child, ResultData data = {});

    /// Ends with the child's error and data unchanged, so an interrupted child makes this task interrupted too.
    void CompleteExactlyAs(const TaskResult& child);

    /// A child that is still executing when this task completes is interrupted.
    void ExecuteChildTask(Ref<ITask> child, TaskDidExecuteCallback onComplete = nullptr);

    /// Ends by the child, without its data.
    void ExecuteChildTaskAndComplete(Ref<ITask> child);

    virtual void WillExecute() {}
    virtual void DoExecute() = 0;

    /// Stops the work. It must not complete the task, and need not interrupt the children.
    virtual void DoInterrupt() {}

    /// The first step of a completion: the result is set, and the task still counts as executing.
    virtual void OnComplete() {}
    virtual void DidComplete() {}
    virtual void OnChildTaskComplete(const TaskResult& /*result*/) {}

    void WillDispose() override;
    void DoDispose() override;

private:
    void CompleteWith(Ref<Error> error, ResultData data);
    void InterruptChildren();
    void ReleaseCallbacks();
    void Reset();

    std::vector<Ref<ITask>> _children;
    std::optional<TaskResult> _result;
    ResultData _predefinedResult;
    CallbackList<const TaskResult&> _onCompleteCallbacks;
    TaskDidExecuteCallback _executeCallback;
    std::uint32_t _executionNumber = 0;
    bool _manualDispose = false;
    bool _canInterrupted = false;
    bool _isExecuting = false;
    bool _isCompleting = false;
    bool _isInterrupting = false;
    bool _isOnCompleteCallbacksInvoking = false;
    bool _isPendingDidComplete = false;
    bool _delayedDispose = false;
};

/// Remembers a task in order to stop it later. Once the task has been reused by its pool, the handle is empty.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}
    template <class T>
    TaskHandle(const Ref<T>& task) : _task(task), _generation(task ? task->generation() : 0) {}

    Ref<ITask> get() const;
    bool isExecuting() const;

    /// Forgets the task, and interrupts it if it is executing.
    void Interrupt();

private:
    Ref<ITask> _task;
    std::uint32_t _generation = 0;
};

}  // namespace calverin
