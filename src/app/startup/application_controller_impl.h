// The application controller; see application_controller.h.
#pragma once

#include "app/startup/application_controller.h"
#include "core/injection/container.h"

namespace platform {
class DownloadGroup;
}

namespace calverin {

class InitReferenceProvider;
class StartupPreloader;
class TaskQueue;
class UserSessions;

class ApplicationController final : public Controller, public IApplicationController {
public:
    using Inject = Deps<IDependencyInjection>;
    // Takes no more than the container; the collaborators are resolved in Initialize, after Setup
    // has stored its arguments.
    explicit ApplicationController(IDependencyInjection& dependencyInjection)
        : _container(dependencyInjection.main()) {}

    /// `setupControllers` is called once there is a logger and a model, and before any task is made.
    void Setup(Ref<InitReferenceProvider> initReferenceProvider, Action setupControllers);

    ApplicationControllerState state() const override { return _applicationState; }
    // Null until Initialize has made the model.
    const Ref<IApplication>& application() const override { return _application; }
    void Run() override;
    Ref<ITask> CreateShowRateApp() override;

private:
    LogSection defaultLogSection() const override { return LogSection::Application; }
    void Initialize() override;
    void DoManagedDispose() override;

    void SetApplicationState(ApplicationControllerState state);
    void BuildStartup();
    void BuildMainQueue();
    void OnAuthCompleted(const TaskResult& result);
    void OnStartupCompleted(const TaskResult& result);
    /// The downloads of the start, from its beginning to its end.
    void BeginStartDownloads();
    // Called when start-up completes and again at disposal; the later call finds no group and
    // changes nothing.
    void EndStartDownloads();
    void ShowStartupFailure(const Ref<Error>& error);
    void OnMainQueueChildCompleted(const TaskResult& result);
    // Called from the main queue, once the launch screen, the tutorial start and the chapter entry
    // are over.
    void EnterWorking() { SetApplicationState(ApplicationControllerState::Working); }

    IDependencyContrainer& _container;
    Ref<InitReferenceProvider> _initReferenceProvider;
    Action _setupControllers;

    ApplicationControllerState _applicationState = ApplicationControllerState::Uninitialized;
    Ref<IApplication> _application;
    // Kept so that disposal can remove the same handler that was added.
    Ref<UserSessions> _sessions;
    Ref<StartupPreloader> _preloader;
    // Holds the sequence from BuildStartup until it completes, so that disposal can interrupt it.
    TaskHandle _startup;
    // Stays paused until a start succeeds.
    Ref<TaskQueue> _mainQueue;
    // Set while the web client's downloads are grouped for the start; null before and after, and
    // when there is no engine.
    Ref<platform::DownloadGroup> _startDownloads;
};

}  // namespace calverin
