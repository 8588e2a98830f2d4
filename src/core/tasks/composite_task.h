// Several tasks run as one: a sequence one after another, a parallels all at once.
//
// A composite owns its sub tasks: it runs the same ones at each execution and disposes them with itself. Its progress
// is their weighted mean. A failing sub task ends it with that error unless `continueOnError` is set; an interrupted
// one always does, with code 3.
#pragma once

#include <optional>
#include <unordered_map>

#include "core/tasks/progress_task.h"

namespace calverin {

class ICompositeTask : public virtual IProgressTask {
public:
    virtual std::size_t size() const = 0;
    virtual void setContinueOnError(bool value) = 0;
    virtual void Add(Ref<ITask> task, float weight = 1) = 0;

    /// Hears the end of every sub task.
    virtual void AddChildCompleteHandler(TaskDidExecuteCallback handler) = 0;
    virtual void RemoveChildCompleteHandler(const TaskDidExecuteCallback& handler) = 0;

    /// Like `Add`, but an absent task is skipped.
    ICompositeTask& Append(Ref<ITask> task);
};

class CompositeTask : public ProgressTask, public virtual ICompositeTask {
public:
    std::size_t size() const final { return _subTasks.size(); }
    bool continueOnError() const { return _continueOnError; }
    void setContinueOnError(bool value) final { _continueOnError = value; }
    void Add(Ref<ITask> task, float weight = 1) final;
    void AddChildCompleteHandler(TaskDidExecuteCallback handler) final;
    void RemoveChildCompleteHandler(const TaskDidExecuteCallback& handler) final;

protected:
    bool hasPending() const { return _started < _subTasks.size(); }
    bool hasExecuting() const { return _completed < _started; }
    bool IsFatal(const TaskResult& result) const;

    void StartNext();
    void InterruptExecuting();
    void SetUnfinishedCanInterrupted(bool can);
    std::string TextForm(std::string_view kind) const;

    virtual void DoSubTasksExecute() = 0;

    /// Called in the working phase only.
    virtual void DoSubTaskComplete(const TaskResult& result) = 0;

    void WillExecute() override;
    void DoExecute() override;
    void DoInterrupt() override;
    void DoDispose() override;

private:
    enum class Phase { Pending, Executing, Completed };

    struct SubTask {
        Ref<ITask> task;
        IProgressTask* reporter;
        float weight;
        Phase phase = Phase::Pending;
        /// What it adds to the progress while it executes: weight x its progress.
        float share = 0;
    };

    void OnSubTaskComplete(std::size_t index, const TaskResult& result);
    void OnSubTaskProgress(IProgressTask& reporter, float value);
    void UpdateProgress();

    /// In the order of adding, which is the order of starting.
    std::vector<SubTask> _subTasks;
    /// Where each sub task stands in `_subTasks`, by its object id.
    std::unordered_map<ObjectId, std::size_t> _indexById;
    /// Kept as the sub tasks come and go, so that a progress change costs the same however many there are.
    float _totalWeight = 0;
    float _completedWeight = 0;
    double _executingShare = 0;
    std::size_t _executingReporters = 0;
    std::size_t _started = 0;
    std::size_t _completed = 0;
    CallbackList<const TaskResult&> _childCompleteHandlers;
    bool _continueOnError = false;
};

class ITaskSequence : public virtual ICompositeTask {};
class ITaskParallels : public virtual ICompositeTask {};

class TaskSequence : public CompositeTask, public virtual ITaskSequence {
public:
    std::string ToString() const override { return TextForm("TaskSequence"); }

protected:
    void DoSubTasksExecute() override;
    void DoSubTaskComplete(const TaskResult& result) override;

private:
    /// Starts the next step, and the ones after it for as long as each ends within its own start, one after another
    /// rather than each inside the last: a long run of such steps, as a skipped dialog is, must not grow the stack.
    void StartInTurn();

    /// The execution whose steps `StartInTurn` is starting, and whether the step that it started has ended already.
    std::optional<std::uint32_t> _startingExecution;
    bool _isNextDue = false;
};

class TaskParallels : public CompositeTask, public virtual ITaskParallels {
public:
    std::string ToString() const override { return TextForm("TaskParallels"); }

protected:
    void DoSubTasksExecute() override;
    void DoSubTaskComplete(const TaskResult& result) override;

private:
    bool _isStoppingSiblings = false;
};

}  // namespace calverin
