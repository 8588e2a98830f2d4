// The small tasks that work is composed from, and the pooled forms of the bases.
#pragma once

#include "core/animation.h"
#include "core/feature/task_base.h"
#include "core/poolable.h"
#include "core/tasks/composite_task.h"

namespace calverin {

using PoolableTask = Poolable<TaskBase>;

class PoolableTaskSequence final : public Poolable<TaskSequence> {};
class PoolableTaskParallels final : public Poolable<TaskParallels> {};

/// Runs an action and succeeds. It does not hold the action's target while it waits: a queue that the target owns would
/// otherwise keep both alive for good. A target that is gone by then is not called.
class CallActionTask final : public DomainTask<SupportErrorCode, LogSection::Support, PoolableTask> {
public:
    void Setup(Action action);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _action = nullptr; }

    Action _action;
};

/// Succeeds when told to; if told before it has started, as soon as it starts.
class ManualCompleteTask final : public DomainTask<SupportErrorCode, LogSection::Support, PoolableTask>,
                                 public IAnimation {
public:
    void Complete();

private:
    void DoExecute() override;
    void DoManagedDispose() override { _completeOnStart = false; }

    bool _completeOnStart = false;
};

class IWaitTask : public virtual ITask {
public:
    /// Ends the wait now, or as soon as it starts.
    virtual void Ready() = 0;
};

class WaitTask final : public DomainTask<CommonErrorCode, LogSection::Application>, public IWaitTask {
public:
    void Ready() override;

private:
    void DoExecute() override;
    void DoManagedDispose() override { _ready = false; }

    bool _ready = false;
};

/// Ends a wait and succeeds.
class CompleteWaitTask final : public DomainTask<CommonErrorCode, LogSection::Application> {
public:
    void Setup(Ref<IWaitTask> waitTask);

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override { _waitTask = nullptr; }

    Ref<IWaitTask> _waitTask;
};

}  // namespace calverin
