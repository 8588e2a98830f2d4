/*
 * Joins controllers of different subsystems without making them depend on each other. The
 * functions take them from the container and pass a set-up either the controller itself or a
 * callback to one of its methods. A callback reads its value when it is called, so the HUD and the
 * diagnostics see the present state and not that of start-up. The local settings, the
 * application's model and the objects of the start scene are taken at once, and so must exist by
 * then.
 */
#include "app/composition/connections.h"

#include "app/activity/user_activity_controller.h"
#include "app/composition/game_metadata.h"
#include "app/engine/init_reference_provider.h"
#include "app/engine/update_manager.h"
#include "app/input/input_controller.h"
#include "app/input/input_view.h"
#include "app/model/application.h"
#include "app/settings/settings_controller.h"
#include "app/startup/application_controller.h"
#include "economy/bank/bank_controller.h"
#include "economy/lives/lives_controller.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "game/level/game_controller.h"
#include "game/level/level_flow_bindings.h"
#include "match3/rules/base/gameplay_history_controller.h"
#include "outward/outward_bindings.h"
#include "presentation/audio/audio_bindings.h"
#include "story/investigation/investigation.h"
#include "story/investigation/investigation_controller.h"
#include "story/investigation/notebook/notebook_controller.h"
#include "story/scene/scene_view_controller.h"
#include "support/diagnostics/diagnostic_bindings.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_popup_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/screens/location_hud.h"
#include "ui/framework/ui_framework_bindings.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

namespace {

// The handler takes no arguments and drops whatever the event carries: a subscriber learns that
// something changed and asks for the new value itself. The event is held by reference, so its
// owner must outlive the delegate.
template <class... Args>
Delegate<void(Action)> SubscriptionTo(Event<Args...>& event) {
    return [&event](Action handler) { event.Add(std::move(handler)); };
}

}  // namespace

void ConnectAudio(IDependencyContrainer& container) {
    // Dereferenced here, so the settings controller must already have its local settings.
    SetupAudioController(container, *container.Shared<ISettingsController>().localSettings());
}

void ConnectDiagnostics(IDependencyContrainer& container) {
    auto& application = container.Shared<IApplicationController>();
    // The application's state is turned into text each time the callback is called, so the
    // metadata can follow it through the whole run.
    SetupDiagnosticController(container,
                              GameMetadata(container, [&application] { return ToText(application.state()); }),
                              [&history = container.Shared<IGameplayHistoryController>()] { history.LogHistory(); });
}

void ConnectLevelFollowUps(IDependencyContrainer& container) {
    auto& application = container.Shared<IApplicationController>();
    // The model is taken now, but the tutorial check is passed as a delegate, because its answer
    // changes during play.
    SetupLevelFollowUps(container, application.application(),
                        Bind<&IApplicationController::CreateShowRateApp>(&application),
                        Bind<&ITutorialController::isTutorialInProgress>(&container.Shared<ITutorialController>()));
}

void ConnectInput(IDependencyContrainer& container, const InitReferenceProvider& references) {
    container.Shared<IInputController>().Setup(references.inputView(), container.Shared<ISceneViewController>(),
                                               container.Shared<IInputBlocker>());
}

void ConnectLocationHud(IDependencyContrainer& container) {
    // The lambdas below capture the controllers that these references stand for, not the locals,
    // so the callbacks outlive this function for as long as the container keeps the controllers.
    auto& lives = container.Shared<ILivesController>();
    auto& players = container.Shared<IPlayerController>();
    // There may be no investigation at the moment of a call, so the callbacks built on it test for
    // one first; without it the prologue check gives false.
    auto& story = container.Shared<IInvestigationController>();
    container.Shared<LocationHud>().Setup({
        .showNotebook = Bind<&INotebookController::ShowWindow>(&container.Shared<INotebookController>()),
        .claimPlay = Bind<&IGameController::ClaimPlay>(&container.Shared<IGameController>()),
        .createShowSettingsWindow =
            Bind<&ISettingsController::CreateShowSettingsWindowTask>(&container.Shared<ISettingsController>()),
        .createShowBankWindow = Bind<&IBankController::CreateShowBankWindow>(&container.Shared<IBankController>()),
        .createShowLivesWindow = Bind<&ILivesController::CreateShowWindow>(&lives),
        .isLivesWindowOpened = Bind<&ILivesController::IsLivesWindowOpened>(&lives),
        .isLevelStarting = Bind<&IGameController::isStartingLevel>(&container.Shared<IGameController>()),
        .player = Bind<&IPlayerController::current>(&players),
        .lives = Bind<&ILivesController::lives>(&lives),
        .stars = [&players] { return players.current()->stars(); },
        .subscribeToNewInvestigation = SubscriptionTo(story.NewInvestigation),
        .isInPrologue =
            [&story] { return story.investigation() && story.investigation()->seasonChapter().isPrologue(); },
        .availableMissionCount =
            [&story] {
                // With three available missions the count is 3, and with no investigation it is 0.
                return story.investigation() ? static_cast<int>(story.investigation()->GetAvailableMissions().size())
                                             : 0;
            },
    });
}

void ConnectNotifications(IDependencyContrainer& container) {
    // Dereferences the application's model, which exists by the time SetupControllers runs.
    SetupPushNotificationController(container, *container.Shared<IApplicationController>().application());
}

void ConnectUI(IDependencyContrainer& container, const InitReferenceProvider& references) {
    // The scene's UI container must carry this component, as its main preloader is read on the
    // next line.
    const auto uiContainer = references.uiContainer()->GetComponent<UserInterfaceViewContainer>();
    SetupUIController(container, uiContainer->mainPreloaderView());
}

void ConnectUserActivity(IDependencyContrainer& container) {
    auto& application = container.Shared<IApplicationController>();
    auto& ui = container.Shared<IUIController>();
    auto& story = container.Shared<IInvestigationController>();
    auto& windows = container.Shared<IWindowController>();
    auto& tutorials = container.Shared<ITutorialController>();
    auto& tutorialPopup = container.Shared<ITutorialPopupController>();
    // Each pair is a question and the event after which its answer may differ. The event has to
    // cover every change of the answer, or the state stays as it was until another source reports.
    // With the application Working and the rest quiet, opening a window makes the next Update give
    // Active, and closing it gives Idle again.
    container.Shared<IUserActivityController>().Setup(
        {
            {[&] { return application.state() != ApplicationControllerState::Working; },
             SubscriptionTo(application.StateChanged)},
            {[&] { return ui.currentScreen() == Screen::Game; }, SubscriptionTo(ui.ScreenChanged)},
            {[&] { return story.cutSceneState() == CutSceneState::Started; },
             SubscriptionTo(story.CutSceneStateChanged)},
            {[&] { return windows.HasOpenedWindows(); }, SubscriptionTo(windows.OpenedWindowsChanged)},
            {[&] { return tutorials.isTutorialInProgress(); }, SubscriptionTo(tutorials.TutorialStateChanged)},
            {[&] { return tutorialPopup.IsTutorialShowing(); }, SubscriptionTo(tutorialPopup.OpenedPopupsChanged)},
            {[&] { return ui.isPreloaderActive(); }, SubscriptionTo(ui.PreloaderStateChanged)},
        },
        container.Shared<IUpdateManager>());
}

}  // namespace calverin
