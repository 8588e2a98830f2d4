/*
 * Lists an owner's tasks from `Execute` until they end or are detached. Its own completion
 * callback is added after the caller's and removes the task from the list.
 */
#include "core/tasks/task_holder.h"

namespace calverin {

void TaskHolder::Execute(Ref<ITask> task, TaskDidExecuteCallback onComplete) {
    // During its callbacks a task no longer counts as executing but may still be listed, so both
    // are tested.
    if (Require(task, "value")->isExecuting() || std::find(_tasks.begin(), _tasks.end(), task) != _tasks.end()) {
        throw ArgumentException("The task is already running!");
    }
    _tasks.push_back(task);
    task->AddOnCompleteCallback(std::move(onComplete));
    task->AddOnCompleteCallback(Bind<&TaskHolder::OnTaskComplete>(this));
    task->Execute();
}

void TaskHolder::Interrupt() {
    const Ref<TaskHolder> self = Self(this);
    for (TaskHandle& task : std::vector<TaskHandle>(_tasks.begin(), _tasks.end())) {
        // Detached first, so its end is not reported to `OnTaskCompleted`. A task that ended
        // during an earlier interruption is no longer listed and is skipped.
        if (Detach(task.get())) {
            task.Interrupt();
        }
    }
}

void TaskHolder::DoManagedDispose() {
    for (const Ref<ITask>& task : std::vector(_tasks)) {
        Detach(task);
    }
}

bool TaskHolder::Detach(const Ref<ITask>& task) {
    if (std::erase(_tasks, task) == 0) {
        return false;
    }
    task->RemoveOnCompleteCallback(Bind<&TaskHolder::OnTaskComplete>(this));
    return true;
}

void TaskHolder::OnTaskComplete(const TaskResult& result) {
    const Ref<ITask> task = result.task();
    if (Detach(task)) {
        OnTaskCompleted(task);
    }
}

}  // namespace calverin
