#include "core/tasks/composite_task.h"

#include <algorithm>

namespace calverin {

ICompositeTask& ICompositeTask::Append(Ref<ITask> task) {
    if (task) {
        Add(std::move(task));
    }
    return *this;
}

void CompositeTask::Add(Ref<ITask> task, float weight) {
    if (Require(task, "value")->isExecuting()) {
        throw InvalidOperationException("Attempt to add an executing task!");
    }
    if (isExecuting()) {
        throw InvalidOperationException("Attempt to add a task during execution!");
    }
    if (std::any_of(_subTasks.begin(), _subTasks.end(), [&](const SubTask& sub) { return sub.task == task; })) {
        throw ArgumentException("Task already added!", "value");
    }
    if (weight < 0) {
        throw ArgumentOutOfRangeException("weight", "weight less than zero!");
    }
    auto* reporter = dynamic_cast<IProgressTask*>(task.get());
    _subTasks.push_back({std::move(task), reporter, weight});
}

void CompositeTask::AddChildCompleteHandler(TaskDidExecuteCallback handler) {
    _childCompleteHandlers.Add(std::move(handler));
}

void CompositeTask::RemoveChildCompleteHandler(const TaskDidExecuteCallback& handler) {
    _childCompleteHandlers.Remove(handler);
}

bool CompositeTask::IsFatal(const TaskResult& result) const {
    return result.error() && (result.isInterrupted() || !_continueOnError);
}

void CompositeTask::StartNext() {
    SubTask& sub = _subTasks[_started];
    const Ref<ITask> task = sub.task;
    if (task->isExecuting()) {
        throw InvalidOperationException("Attempt to execute task during it's running!");
    }
    sub.phase = Phase::Executing;
    task->setManualDispose(true);
    if (sub.reporter) {
        sub.reporter->AddOnProgressChangedCallback(Bind<&CompositeTask::UpdateProgress>(this));
    }
    task->Execute(Bind(this, [this, index = _started++, execution = executionNumber()](const TaskResult& result) {
        // The sub task's own listeners hear first, and may have ended this execution.
        if (isExecuting() && execution == executionNumber()) {
            OnSubTaskComplete(index, result);
        }
    }));
}

void CompositeTask::InterruptExecuting() {
    std::vector<TaskHandle> executing;
    for (const SubTask& sub : _subTasks) {
        if (sub.phase == Phase::Executing) {
            executing.emplace_back(sub.task);
        }
    }
    for (TaskHandle& task : executing) {
        task.Interrupt();
    }
}

void CompositeTask::SetUnfinishedCanInterrupted(bool can) {
    for (const SubTask& sub : _subTasks) {
        if (sub.phase != Phase::Completed) {
            sub.task->setCanInterrupted(can);
        }
    }
}

std::string CompositeTask::TextForm(std::string_view kind) const {
    return Concat(kind, "{isExecuting=", isExecuting(), ", isInterrupted=", isInterrupted(),
                  ", continueOnError=", _continueOnError, ", result=", result(), ", size=", size(), "}");
}

void CompositeTask::WillExecute() {
    ProgressTask::WillExecute();
    _started = _completed = 0;
    for (SubTask& sub : _subTasks) {
        sub.phase = Phase::Pending;
    }
}

void CompositeTask::DoExecute() {
    if (hasPending()) {
        DoSubTasksExecute();
    } else {
        Succeed();
    }
}

void CompositeTask::DoInterrupt() {
    InterruptExecuting();
}

void CompositeTask::DoDispose() {
    for (const SubTask& sub : std::exchange(_subTasks, {})) {
        if (sub.reporter) {
            sub.reporter->RemoveOnProgressChangedCallback(Bind<&CompositeTask::UpdateProgress>(this));
        }
        sub.task->Dispose();
    }
    _started = _completed = 0;
    _continueOnError = false;
    _childCompleteHandlers.Clear();
    ProgressTask::DoDispose();
}

void CompositeTask::OnSubTaskComplete(std::size_t index, const TaskResult& result) {
    const std::uint32_t execution = executionNumber();
    SubTask& sub = _subTasks[index];
    if (sub.reporter) {
        sub.reporter->RemoveOnProgressChangedCallback(Bind<&CompositeTask::UpdateProgress>(this));
    }
    sub.phase = Phase::Completed;
    ++_completed;
    UpdateProgress();
    _childCompleteHandlers.Invoke(result);
    if (isWorkingPhase() && execution == executionNumber()) {
        DoSubTaskComplete(result);
    }
}

void CompositeTask::UpdateProgress() {
    float total = 0;
    float done = 0;
    for (const SubTask& sub : _subTasks) {
        total += sub.weight;
        if (sub.phase == Phase::Completed) {
            done += sub.weight;
        } else if (sub.phase == Phase::Executing && sub.reporter) {
            done += sub.weight * sub.reporter->progress();
        }
    }
    SetProgress(total > 0 ? done / total : 0);
}

void TaskSequence::DoSubTasksExecute() {
    StartInTurn();
}

void TaskSequence::DoSubTaskComplete(const TaskResult& result) {
    if (IsFatal(result)) {
        CompleteByChild(result);
    } else if (hasPending() && _startingExecution == executionNumber()) {
        _isNextDue = true;
    } else if (hasPending()) {
        StartInTurn();
    } else if (continueOnError()) {
        Succeed();
    } else {
        CompleteByChild(result);
    }
}

void TaskSequence::StartInTurn() {
    const std::uint32_t execution = executionNumber();
    const std::optional<std::uint32_t> outerExecution = std::exchange(_startingExecution, execution);
    const bool wasNextDue = std::exchange(_isNextDue, false);
    do {
        _isNextDue = false;
        StartNext();
    } while (_isNextDue && isWorkingPhase() && execution == executionNumber() && hasPending());
    _startingExecution = outerExecution;
    _isNextDue = wasNextDue;
}

void TaskParallels::DoSubTasksExecute() {
    _isStoppingSiblings = false;
    const std::uint32_t execution = executionNumber();
    while (hasPending() && isWorkingPhase() && execution == executionNumber()) {
        StartNext();
    }
}

void TaskParallels::DoSubTaskComplete(const TaskResult& result) {
    if (_isStoppingSiblings) {
        return;
    }
    if (IsFatal(result)) {
        _isStoppingSiblings = true;
        InterruptExecuting();
        if (isWorkingPhase()) {
            CompleteByChild(result);
        }
    } else if (!hasExecuting() && !hasPending()) {
        Succeed();
    }
}

}  // namespace calverin
