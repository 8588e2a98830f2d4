/*
 * Takes a run from setup to play, with one state variable to guard the order. Initialize relies on
 * what Setup stored: it makes the model, lets the other controllers be set up, then builds the
 * start-up sequence and a paused main queue. Run executes the sequence, and its success resumes
 * the queue, whose call to EnterWorking marks the start of play. A failed start leaves the queue
 * paused and shows an alert instead. Disposal can come at any point, so it stops whichever of the
 * two chains is still there.
 */
#include "app/startup/application_controller_impl.h"

#include "app/engine/application_state_manager.h"
#include "app/engine/entity_controller.h"
#include "app/engine/init_reference_provider.h"
#include "app/input/input_view.h"
#include "app/model/application.h"
#include "app/startup/application_task_factory.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/startup_preloader.h"
#include "app/startup/user_sessions.h"
#include "core/log.h"
#include "core/tasks/composite_task.h"
#include "core/tasks/task_queue.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/store/purchase_service.h"
#include "localization/lang.h"
#include "platform/host/engine.h"
#include "platform/net/download_group.h"
#include "platform/net/web_client.h"
#include "support/diagnostics/diagnostic_controller.h"
#include "support/diagnostics/update_metadata.h"
#include "support/log/loggers.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/windows/feedback/rate_app_window_owner.h"

namespace calverin {

void ApplicationController::Setup(Ref<InitReferenceProvider> initReferenceProvider, Action setupControllers) {
    // Both values are stored before SetupComplete, since Initialize calls the one and dereferences
    // the other.
    _initReferenceProvider = Require(std::move(initReferenceProvider), "initReferenceProvider");
    _setupControllers = Require(std::move(setupControllers), "setupControllers");
    Require(_initReferenceProvider->inputView(), "inputView");

    ExecuteTask(_container.Shared<ApplicationTaskFactory>().CreateCommonFillAutoPoolablePool());
    SetupComplete();

    auto& entities = _container.Shared<IEntityController>();
    entities.DontDestroyOnLoad(_initReferenceProvider->inputView());
    entities.DontDestroyOnLoad(_initReferenceProvider);
    entities.DontDestroyOnLoad(_initReferenceProvider->uiContainer());
    entities.DontDestroyOnLoad(_initReferenceProvider->commonContainer());
}

void ApplicationController::Initialize() {
    // A logger that is already installed stays. This comes first so that the controllers set up
    // below have one to write to.
    if (!ULog::GetLogger()) {
        ULog::SetLogger(Make<MainLogger>(_container.Resolve<IDiagnosticController>()));
    }
    _application = CreateApplication(_container);
    _setupControllers();

    _sessions = _container.Resolve<UserSessions>();
    _container.Shared<IApplicationStateManager>().AddStateHandler(_sessions);
    _sessions->StartNewSession();

    BuildStartup();
    BuildMainQueue();
    // Set last, because Run accepts this state and then needs the sequence and the preloader to
    // exist.
    SetApplicationState(ApplicationControllerState::Initialized);
}

void ApplicationController::BuildStartup() {
    // The hooks and the progress callback below bind to the preloader, so it has to be made before
    // the sequence.
    _preloader = _container.Resolve<StartupPreloader>();
    const auto startup = _container.Shared<ApplicationTaskFactory>().CreateStartupSequence(
        *_initReferenceProvider, {
                                     .startRemoteSettingsWait = Bind<&StartupPreloader::StartWait>(_preloader),
                                     .onTextsLoaded = Bind<&StartupPreloader::OnTextsLoaded>(_preloader),
                                     .onAuthCompleted = Bind<&ApplicationController::OnAuthCompleted>(this),
                                 });
    startup->AddOnProgressChangedCallback(Bind<&StartupPreloader::OnProgress>(_preloader));
    _startup = startup;
}

void ApplicationController::BuildMainQueue() {
    _mainQueue = _container.Shared<ApplicationTaskFactory>().CreateMainQueue(
        _application, Bind<&ApplicationController::EnterWorking>(this));
    // DoManagedDispose takes the handler off with the same Bind expression; change the method or
    // the object in both places.
    _mainQueue->AddChildCompleteHandler(Bind<&ApplicationController::OnMainQueueChildCompleted>(this));
}

void ApplicationController::Run() {
    if (_applicationState != ApplicationControllerState::Initialized) {
        throw InvalidOperationException(
            Concat("Attempt to run within an invalid application state (", _applicationState, ")."));
    }
    // The state moves on before the sequence executes. A second Run then throws, and a sequence
    // that completes at once still goes from Starting to Ready instead of being set back.
    SetApplicationState(ApplicationControllerState::Starting);
    // The player waits through the start's downloads together, so their pace is judged as one.
    BeginStartDownloads();
    _startup.get()->Execute(Bind<&ApplicationController::OnStartupCompleted>(this));
}

Ref<ITask> ApplicationController::CreateShowRateApp() {
    return _container.Shared<IRateAppWindowOwner>().CreateShowRateApp();
}

void ApplicationController::SetApplicationState(ApplicationControllerState state) {
    // The new state is stored before anything is told, so a listener that reads state() sees it.
    // Setting Ready while Ready raises nothing.
    if (std::exchange(_applicationState, state) != state) {
        SUpdateMetadata::UpdateMetadata(DiagnosticCustomMetadata::ApplicationState);
        StateChanged.Raise();
    }
}

void ApplicationController::OnAuthCompleted(const TaskResult& result) {
    // A failed sign-in leaves the run type as it was; a later attempt that succeeds can still set
    // it.
    if (!result.error()) {
        const bool isFirst = _container.Shared<IPlayerController>().current()->isFirstEnter();
        _application->setRunType(isFirst ? ApplicationRunType::First : ApplicationRunType::Return);
    }
}

void ApplicationController::BeginStartDownloads() {
    // Without an engine no group is made, and the start goes on ungrouped.
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
        _startDownloads = Make<platform::DownloadGroup>();
        engine->Get<platform::WebClient>().setGroup(_startDownloads);
    }
}

void ApplicationController::EndStartDownloads() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // The client gives up its group only if that is still the one made here, so a group set by
    // other code in the meantime stays in place.
    if (engine && _startDownloads && engine->Get<platform::WebClient>().group().get() == _startDownloads.get()) {
        engine->Get<platform::WebClient>().setGroup(nullptr);
    }
    _startDownloads = nullptr;
}

void ApplicationController::OnStartupCompleted(const TaskResult& result) {
    _startup = nullptr;
    EndStartDownloads();
    // Disposal sets this state before it interrupts the sequence. A completion that arrives from
    // there ends here, without an alert and without resuming the queue.
    if (_applicationState == ApplicationControllerState::Uninitialized) {
        return;
    }
    // Stands before the error check, so a wait begun by the startRemoteSettingsWait hook also ends
    // when the start has failed.
    _preloader->EndWait();
    SetApplicationState(ApplicationControllerState::Ready);

    // Returning from this branch skips Resume, so the launch screen and the chapter do not follow
    // a failed start.
    if (result.error()) {
        ULog::Fatal(Concat("ApplicationController#OnStartupCompleted failed. Error: ", result.error()));
        _container.Shared<IUIController>().OnApplicationStartupFailed();
        ShowStartupFailure(result.error());
        return;
    }
    LogUtil::Trace(LogSection::Application,
                   "ApplicationController#OnStartupCompleted completed. Data: ", result.data());
    // The purchase service is told first, as Resume may let the queue's tasks begin at once.
    _application->services().purchase.OnApplicationStarted();
    _mainQueue->Resume();
}

// A restart cannot mend what lies on this device, such as a full disk or a damaged file: the player is told what it
// is, and where. Before the UI root is made the preloader's error display stands in for alerts, without a title; the
// texts may be the file that could not be read, and the words of such faults are then built in.
void ApplicationController::ShowStartupFailure(const Ref<Error>& error) {
    IWindowController& windows = _container.Shared<IWindowController>();
    const Ref<Error> deviceError = ErrorExtension::FindDeviceError(error);
    // An error with no device fault behind it gets the general start-up message.
    if (!deviceError) {
        windows.ShowErrorAlert(Lang::startupFailedErrorMessage.ToString(), false);
        return;
    }
    if (!_container.Shared<IUIController>().uiView()) {
        windows.ShowErrorAlert(deviceError->localizedMessage(), false);
        return;
    }
    windows
        .CreateShowComplexAlert({.text = deviceError->localizedMessage(),
                                 .title = Lang::deviceErrorTitle.ToString(),
                                 .availableOptions = AlertOption::None})
        ->Execute();
}

void ApplicationController::OnMainQueueChildCompleted(const TaskResult& result) {
    const std::string subject = Concat("ApplicationController#OnMainQueueChildCompleted: ", result.task());
    // A failed child is logged and no more: this handler neither stops the queue nor changes the
    // state.
    if (result.error()) {
        ULog::Error(Concat(subject, " failed. Error: ", result.error()));
    } else {
        LogUtil::Trace(LogSection::Application, subject, " is completed.");
    }
}

void ApplicationController::DoManagedDispose() {
    // Must precede the interruption, which may call OnStartupCompleted.
    SetApplicationState(ApplicationControllerState::Uninitialized);
    _startup.Interrupt();
    EndStartDownloads();
    // The handler comes off before Abort, so children cut short by disposal are not logged as
    // failures. The queue is null if Initialize did not get as far as building it.
    if (const Ref<TaskQueue> queue = std::exchange(_mainQueue, nullptr)) {
        queue->RemoveChildCompleteHandler(Bind<&ApplicationController::OnMainQueueChildCompleted>(this));
        queue->Abort();
        queue->Dispose();
    }
    // Null when Initialize has not registered the handler, and then there is nothing to remove.
    if (_sessions) {
        _container.Shared<IApplicationStateManager>().RemoveStateHandler(std::exchange(_sessions, nullptr));
    }
    _preloader = nullptr;
    _initReferenceProvider = nullptr;
}

}  // namespace calverin
