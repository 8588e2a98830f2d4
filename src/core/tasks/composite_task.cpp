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
    if (_indexById.contains(task->objectId())) {
        throw ArgumentException("Task already added!", "value");
    }
    if (weight < 0) {
        throw ArgumentOutOfRangeException("weight", "weight less than zero!");
    }
    auto* reporter = dynamic_cast<IProgressTask*>(task.get());
    _indexById.emplace(task->objectId(), _subTasks.size());
    _subTasks.push_back({std::move(task), reporter, weight});
    _totalWeight += weight;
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
        sub.share = sub.weight * sub.reporter->progress();
        _executingShare += sub.share;
        ++_executingReporters;
        sub.reporter->AddOnProgressChangedCallback(Bind<&CompositeTask::OnSubTaskProgress>(this));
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
    _completedWeight = 0;
    _executingShare = 0;
    _executingReporters = 0;
    for (SubTask& sub : _subTasks) {
        sub.phase = Phase::Pending;
        sub.share = 0;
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
            sub.reporter->RemoveOnProgressChangedCallback(Bind<&CompositeTask::OnSubTaskProgress>(this));
        }
        sub.task->Dispose();
    }
    _indexById.clear();
    _started = _completed = 0;
    _totalWeight = _completedWeight = 0;
    _executingShare = 0;
    _executingReporters = 0;
    _continueOnError = false;
    _childCompleteHandlers.Clear();
    ProgressTask::DoDispose();
}

void CompositeTask::OnSubTaskComplete(std::size_t index, const TaskResult& result) {
    const std::uint32_t execution = executionNumber();
    SubTask& sub = _subTasks[index];
    if (sub.reporter) {
        sub.reporter->RemoveOnProgressChangedCallback(Bind<&CompositeTask::OnSubTaskProgress>(this));
        // With none left running the share is exactly nothing, whatever rounding the changes left behind.
        _executingShare = --_executingReporters == 0 ? 0 : _executingShare - sub.share;
        sub.share = 0;
    }
    sub.phase = Phase::Completed;
    _completedWeight += sub.weight;
    ++_completed;
    UpdateProgress();
    _childCompleteHandlers.Invoke(result);
    if (isWorkingPhase() && execution == executionNumber()) {
        DoSubTaskComplete(result);
    }
}

void CompositeTask::OnSubTaskProgress(IProgressTask& reporter, float) {
    const auto found = _indexById.find(reporter.objectId());
    if (found == _indexById.end()) {
        return;
    }
    SubTask& sub = _subTasks[found->second];
    if (sub.phase != Phase::Executing || sub.reporter != &reporter) {
        return;
    }
    const float share = sub.weight * reporter.progress();
    _executingShare += static_cast<double>(share) - sub.share;
    sub.share = share;
    UpdateProgress();
}

void CompositeTask::UpdateProgress() {
    if (_totalWeight <= 0) {
        SetProgress(0);
        return;
    }
    // All ended: exactly one, as a sum of the same weights over their own sum is.
    const float done =
        _completed == _subTasks.size() ? _totalWeight : _completedWeight + static_cast<float>(_executingShare);
    SetProgress(std::clamp(done / _totalWeight, 0.0f, 1.0f));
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
