// Runs tasks one at a time in the order of adding, whatever their results. It is no task, and never completes.
#pragma once

#include <deque>

#include "core/tasks/task.h"

namespace calverin {

class TaskQueue final : public Disposable {
public:
    /// Stays set while the queue is paused between two tasks.
    bool isBusy() const { return _isBusy; }
    const Ref<ITask>& current() const { return _current; }

    /// An idle queue starts the task inside this call.
    void Add(Ref<ITask> task);

    void AddChildCompleteHandler(TaskDidExecuteCallback handler);
    void RemoveChildCompleteHandler(const TaskDidExecuteCallback& handler);

    /// The running task goes on; no further one starts.
    void Pause() { _isPaused = true; }
    void Resume();

    /// Interrupts the running task and drops the waiting ones, which are never answered. A task added by one who hears
    /// the interruption is not dropped.
    void Abort();

private:
    void TryRun();
    void StartNext();
    void OnTaskComplete(const TaskResult& result);
    void DoManagedDispose() override;

    std::deque<Ref<ITask>> _waiting;
    Ref<ITask> _current;
    CallbackList<const TaskResult&> _childCompleteHandlers;
    bool _isBusy = false;
    bool _isPaused = false;
};

}  // namespace calverin
