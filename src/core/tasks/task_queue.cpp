/*
 * Feeds waiting tasks one by one into `Execute`; each completion comes back to `OnTaskComplete`,
 * which starts the next unless the queue is paused. The busy flag spans the gap between two tasks,
 * so an `Add` made there only queues.
 */
#include "core/tasks/task_queue.h"

#include <algorithm>

namespace calverin {

void TaskQueue::Add(Ref<ITask> task) {
    if (Require(task, "value")->isExecuting()) {
        throw ArgumentException("Task already runned!");
    }
    if (task == _current || std::find(_waiting.begin(), _waiting.end(), task) != _waiting.end()) {
        throw ArgumentException("Task already added to the queue!");
    }
    _waiting.push_back(std::move(task));
    TryRun();
}

void TaskQueue::AddChildCompleteHandler(TaskDidExecuteCallback handler) {
    _childCompleteHandlers.Add(std::move(handler));
}

void TaskQueue::RemoveChildCompleteHandler(const TaskDidExecuteCallback& handler) {
    _childCompleteHandlers.Remove(handler);
}

void TaskQueue::Resume() {
    if (std::exchange(_isPaused, false) && !_current) {
        // A pause between two tasks leaves the flag set, and `TryRun` would then start nothing.
        _isBusy = false;
        TryRun();
    }
}

void TaskQueue::Abort() {
    _waiting.clear();
    const Ref<ITask> aborted = _current;
    TaskHandle(aborted).Interrupt();
    // Whoever heard the interruption may have added a task, which has started by now and runs on.
    if (_current == aborted) {
        _current = nullptr;
    }
    _isBusy = _current != nullptr;
}

void TaskQueue::TryRun() {
    if (!_isBusy && !_isPaused) {
        StartNext();
    }
}

void TaskQueue::StartNext() {
    // A task whose last execution was interrupted is dropped without being run or reported.
    while (!_waiting.empty() && _waiting.front()->isInterrupted()) {
        _waiting.pop_front();
    }
    _isBusy = !_waiting.empty();
    if (!_isBusy) {
        return;
    }
    // The local reference is needed because a task ending inside `Execute` clears `_current`.
    const Ref<ITask> task = _current = std::move(_waiting.front());
    _waiting.pop_front();
    if (task->isExecuting()) {
        throw Exception(Concat("Task ", task, " already runned!"));
    }
    task->Execute(Bind<&TaskQueue::OnTaskComplete>(this));
}

void TaskQueue::OnTaskComplete(const TaskResult& result) {
    // Cleared before the handlers, so that afterwards a set `_current` means one of them has
    // started a task.
    _current = nullptr;
    _childCompleteHandlers.Invoke(result);
    // A handler that resumed the queue has started the next task already.
    if (!_isPaused && !_current) {
        StartNext();
    }
}

void TaskQueue::DoManagedDispose() {
    _current = nullptr;
    _isBusy = _isPaused = false;
    _waiting.clear();
    _childCompleteHandlers.Clear();
}

}  // namespace calverin
