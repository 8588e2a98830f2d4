/*
 * Builds composites and small tasks for other features. Sequences, parallels and calls come from
 * the pool, holders and queues are made directly, and waits come through dependency injection. The
 * combining helpers of the interface rest on its virtual create methods, so another implementation
 * of those gets the same combining rules.
 */
#include "core/feature/common_task_factory.h"

#include "core/tasks/task_holder.h"
#include "core/tasks/task_queue.h"

namespace calverin {
namespace {

template <class Composite>
Ref<Composite> Holding(Ref<Composite> composite, const std::vector<Ref<ITask>>& tasks, bool continueOnError = false) {
    // Set in both cases, so the result does not depend on the state in which the composite
    // arrives.
    composite->setContinueOnError(continueOnError);
    for (const Ref<ITask>& task : tasks) {
        composite->Append(task);
    }
    return composite;
}

}  // namespace

Ref<ITaskSequence> ICommonTaskFactory::Sequence(const std::vector<Ref<ITask>>& tasks) {
    return Holding(CreateSequence(), tasks);
}

Ref<ITaskParallels> ICommonTaskFactory::Parallels(const std::vector<Ref<ITask>>& tasks) {
    return Holding(CreateParallels(), tasks);
}

Ref<ITask> ICommonTaskFactory::Sequentially(Ref<ITask> a, Ref<ITask> b, bool continueOnError) {
    // The flag lives on a composite, so asking for it forces one even around a lone task. For a
    // and null, the result is a itself without the flag and a sequence with it; two nulls with the
    // flag give a composite and not null.
    if ((a && b) || continueOnError) {
        return Holding(CreateSequence(), {a, b}, continueOnError);
    }
    // When a is absent this returns b, which may be null too.
    return a ? a : b;
}

Ref<ITask> ICommonTaskFactory::Parallelly(Ref<ITask> a, Ref<ITask> b, bool continueOnError) {
    if ((a && b) || continueOnError) {
        return Holding(CreateParallels(), {a, b}, continueOnError);
    }
    return a ? a : b;
}

Ref<ITask> ICommonTaskFactory::Parallelly(std::vector<Ref<ITask>> tasks) {
    // Absent tasks go first so that the size counts real ones: null, t, null comes back as t
    // itself. The vector is a copy, so the caller's list is unchanged.
    std::erase(tasks, nullptr);
    if (tasks.size() > 1) {
        return Parallels(tasks);
    }
    return tasks.empty() ? nullptr : tasks.front();
}

CommonTaskFactory::CommonTaskFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& pool)
    : FactoryByDependencyInjection(dependencyInjection), _pool(pool) {}

Ref<ITaskParallels> CommonTaskFactory::CreateParallels() {
    return _pool.Get<PoolableTaskParallels>();
}

Ref<ITaskSequence> CommonTaskFactory::CreateSequence() {
    return _pool.Get<PoolableTaskSequence>();
}

Ref<TaskHolder> CommonTaskFactory::CreateHolder() {
    return Make<TaskHolder>();
}

Ref<TaskQueue> CommonTaskFactory::CreateQueue() {
    return Make<TaskQueue>();
}

Ref<ITask> CommonTaskFactory::CreateCall(Action action) {
    const auto task = _pool.Get<CallActionTask>();
    // A pooled call has no action of its own until this setup, so it must happen before the task
    // is handed out.
    task->Setup(std::move(action));
    return task;
}

Ref<IWaitTask> CommonTaskFactory::CreateWait() {
    return Resolve<WaitTask>();
}

Ref<ITask> CommonTaskFactory::CreateCompleteWait(Ref<IWaitTask> waitTask) {
    return Create<CompleteWaitTask>(std::move(waitTask));
}

// Static, so the pool can be filled before a factory exists. The types here match those requested
// with Get above.
void CommonTaskFactory::FillPool(IAutoPoolablePool& pool) {
    pool.Fill<PoolableTaskSequence>(20);
    pool.Fill<PoolableTaskParallels>(20);
    pool.Fill<CallActionTask>(10);
}

}  // namespace calverin
