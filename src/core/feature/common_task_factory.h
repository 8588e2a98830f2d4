// Hands out the composites and auxiliary tasks that every feature composes its work from.
#pragma once

#include "core/feature/auxiliary_tasks.h"
#include "core/feature/factory.h"

namespace calverin {

class TaskHolder;
class TaskQueue;

class ICommonTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITaskParallels> CreateParallels() = 0;
    virtual Ref<ITaskSequence> CreateSequence() = 0;
    virtual Ref<TaskHolder> CreateHolder() = 0;
    virtual Ref<TaskQueue> CreateQueue() = 0;
    virtual Ref<ITask> CreateCall(Action action) = 0;
    virtual Ref<IWaitTask> CreateWait() = 0;
    virtual Ref<ITask> CreateCompleteWait(Ref<IWaitTask> waitTask) = 0;

    /// A composite of those tasks that are not absent.
    Ref<ITaskSequence> Sequence(const std::vector<Ref<ITask>>& tasks);
    Ref<ITaskParallels> Parallels(const std::vector<Ref<ITask>>& tasks);

    /// These make a composite only where one is needed: a lone task comes back itself, and none gives none.
    Ref<ITask> Sequentially(Ref<ITask> a, Ref<ITask> b, bool continueOnError = false);
    Ref<ITask> Parallelly(Ref<ITask> a, Ref<ITask> b, bool continueOnError = false);
    Ref<ITask> Parallelly(std::vector<Ref<ITask>> tasks);
};

class CommonTaskFactory final : public FactoryByDependencyInjection, public ICommonTaskFactory {
public:
    using Inject = Deps<IDependencyInjection, IAutoPoolablePool>;
    CommonTaskFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& pool);

    Ref<ITaskParallels> CreateParallels() override;
    Ref<ITaskSequence> CreateSequence() override;
    Ref<TaskHolder> CreateHolder() override;
    Ref<TaskQueue> CreateQueue() override;
    Ref<ITask> CreateCall(Action action) override;
    Ref<IWaitTask> CreateWait() override;
    Ref<ITask> CreateCompleteWait(Ref<IWaitTask> waitTask) override;

    /// Fills the pool with what this factory takes from it.
    static void FillPool(IAutoPoolablePool& pool);

private:
    IAutoPoolablePool& _pool;
};

}  // namespace calverin
