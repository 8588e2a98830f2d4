// Puts together the two roads that every run takes: the start-up sequence, and the main queue that follows it.
#pragma once

#include "app/model/application_start_stage.h"
#include "core/feature/factory.h"
#include "core/tasks/composite_task.h"

namespace calverin {

class IApplication;
class InitReferenceProvider;
class TaskQueue;

struct StartupHooks {
    Action startRemoteSettingsWait;
    Action onTextsLoaded;
    TaskDidExecuteCallback onAuthCompleted;
};

/// Both are made before there are options, a UI or a save, so no task reads anything until it runs.
class ApplicationTaskFactory final : public FactoryByDependencyInjection {
public:
    using Inject = Deps<IDependencyInjection>;
    explicit ApplicationTaskFactory(IDependencyInjection& dependencyInjection)
        : FactoryByDependencyInjection(dependencyInjection), _container(dependencyInjection.main()) {}

    Ref<ITask> CreateCommonFillAutoPoolablePool();
    /// Its progress is that of the main preloader's bar.
    Ref<ITaskSequence> CreateStartupSequence(const InitReferenceProvider& references, const StartupHooks& hooks);
    /// Paused.
    Ref<TaskQueue> CreateMainQueue(const Ref<IApplication>& application, Action enterWorking);

private:
    template <class T>
    T& Shared() const {
        return _container.Shared<T>();
    }

    Ref<ITask> CreateApplicationStartStagePassed(ApplicationStartStage stage);
    Ref<ITask> CreateStartupClearTemporaryDirectory();
    Ref<ITask> CreateStartupDetermineResourceVariant();
    Ref<ITask> CreateStartupAuth(TaskDidExecuteCallback onCompleted);
    Ref<ITask> CreatePrepareWindows();
    Ref<ITask> CreateEnterChapter(const Ref<IApplication>& application);

    IDependencyContrainer& _container;
};

}  // namespace calverin
