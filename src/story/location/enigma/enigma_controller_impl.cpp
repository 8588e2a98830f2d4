/*
 * Joins the player's riddle record, the riddle's model and the windows. An answer of the game
 * service is written to the record and copied from there into the model, whose timer tells whether
 * the riddle may be asked. Factory methods build the tasks that activate, show and answer riddles,
 * and those tasks come back to this class for their next step. A press on the location screen's
 * panel leads to the riddle or to the cool-down window. `Setup` has to run first, since it creates
 * the model and fetches the player.
 */
#include "story/location/enigma/enigma_controller_impl.h"

#include "app/engine/reference_fields.h"
#include "app/options/options_controller.h"
#include "economy/player/player_controller.h"
#include "story/location/enigma/enigma_window_tasks.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controls/trigger.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

void EnigmaController::Setup(IPlayerController& playerController, IOptionsController& optionsController,
                             IUIController& uiController, ITimeController& timeController) {
    SetupComplete();
    _enigma = Make<Enigma>(*optionsController.options(), timeController);
    _player = playerController.current();
    AddPropertyChangedHandler(_player, Bind<&EnigmaController::OnPlayerChanged>(this));
    AddPropertyChangedHandler(_enigma, Bind<&EnigmaController::OnEnigmaChanged>(this));
    // The interface may be there already or come later, so the panel is hooked up at once or when
    // `Ready` fires.
    if (const Ref<UserInterfaceView> uiView = uiController.uiView()) {
        OnUIReady(*uiView);
    } else {
        uiController.Ready.Add(Bind<&EnigmaController::OnUIReady>(this));
    }
}

void EnigmaController::ActivateEnigma(const EnigmaData* currentEnigma) {
    _player->enigma()->setCurrent(currentEnigma);
    _player->enigma()->setIsActivated(true);
    // Stays set until the first answer comes back. `TryShowEnigmaTask` follows the activation in
    // the same sequence, and without this mark it would offer the riddle again to a player who has
    // just closed it unanswered.
    _enigma->setIsActivating(true);
    UpdateEnigma();
}

void EnigmaController::UpdateEnigma(const EnigmaData* current, DateTime lastTry) {
    _player->enigma()->setLastTry(lastTry);
    _player->enigma()->setCurrent(current);
    _enigma->setIsActivating(false);
    UpdateEnigma();
}

Ref<ITask> EnigmaController::CreateActivateEnigma() {
    return container().Resolve<EnigmaActivationTask>();
}

Ref<ITask> EnigmaController::CreateEnigmaAnswer(int answer) {
    return Create<EnigmaAnswerTask>(answer);
}

Ref<ITask> EnigmaController::CreateShowIntroWindow() {
    return container().Resolve<ShowEnigmaIntroWindow>();
}

Ref<ITask> EnigmaController::CreateShowPrizeWindow(std::vector<PrizeData> prizeList, bool isWinning,
                                                   std::string message) {
    // The last try goes along with the prizes. Before `Setup` there is no model to read it from,
    // and a default date takes its place.
    return CreateShow<ShowEnigmaPrizeWindowTask>(_prizeWindow, "Prefabs/UI/Windows/Enigma/EnigmaPrizeWindow",
                                                 CreatePrizeList(prizeList), std::move(message), isWinning,
                                                 _enigma ? _enigma->lastTry() : DateTime());
}

Ref<ITask> EnigmaController::CreateShowUnavailableEnigmaWindow() {
    return CreateShow<ShowUnavailableEnigmaWindowTask>(_unavailableWindow,
                                                       "Prefabs/UI/Windows/EnigmaUnavailable/EnigmaUnavailableWindow",
                                                       _enigma->availabilityTimer());
}

Ref<ITask> EnigmaController::CreateTryActivateEnigma(bool startUpMode) {
    return Create<TryActivateEnigmaTask>(startUpMode);
}

Ref<ITask> EnigmaController::CreateTryShowEnigmaTask() {
    return container().Resolve<TryShowEnigmaTask>();
}

Ref<ITask> EnigmaController::CreateShowEnigmaQuestionWindow() {
    CheckCanBeAsked();
    return CreateShow<ShowEnigmaQuestionWindowTask>(_questionWindow, "Prefabs/UI/Windows/Enigma/EnigmaQuestionWindow");
}

Ref<ITask> EnigmaController::CreateShowEnigma() {
    // Throws here, while the task is being made, and not later when it runs.
    CheckCanBeAsked();
    return Create<ShowEnigmaTask>(_enigma->data());
}

Ref<ITask> EnigmaController::CreateTryShowAndActivateEnigma(bool startupMode) {
    return Create<TryShowAndActivateEnigmaTask>(startupMode);
}

void EnigmaController::DoManagedDispose() {
    // The field is emptied before the callback is removed. A callback left on the trigger could
    // still call this controller after its disposal.
    if (const Ref<IUIEnigmaPanel> panel = std::exchange(_panel, nullptr)) {
        panel->openTrigger()->RemoveTriggerCallback(Bind<&EnigmaController::ShowEnigmaWindow>(this));
    }
    DisposeField(_enigma);
}

// Repeated calls do no harm: the model ignores a riddle and a last try equal to those it holds, so
// a running timer is not started anew.
void EnigmaController::UpdateEnigma() {
    _enigma->SetData(_player->enigma()->current(), _player->enigma()->lastTry());
}

// Judges by the timer as it stands. `Enigma::CheckAvailability` belongs before it, or a wait that
// is over by the clock but not yet ticked off still throws.
void EnigmaController::CheckCanBeAsked() const {
    CheckIsSetupCompleted();
    if (!_enigma->hasData()) {
        throw InvalidOperationException("Show enigma question failed: enigma not found!");
    }
    if (_enigma->IsCooldown()) {
        throw InvalidOperationException("Show enigma question failed: cooldown is active!");
    }
}

void EnigmaController::OnPlayerChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    if (change.Has("enigma")) {
        UpdateEnigma();
    }
}

// The player's record keeps the last try that the model read as now where a save changed by hand held it ahead, as the
// game service stores it, so that a riddle given to the model again from the record waits no longer than the save has
// it.
void EnigmaController::OnEnigmaChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    // Writing only on a difference lets the exchange between record and model come to rest once
    // the two agree.
    if (change.Has("lastTry") && _player->enigma()->lastTry() != _enigma->lastTry()) {
        _player->enigma()->setLastTry(_enigma->lastTry());
    }
}

void EnigmaController::OnUIReady(UserInterfaceView& uiView) {
    _panel = TryAs<IUIEnigmaPanel>(uiView.locationScreen()->uiView()->enigmaPanel());
    if (_panel) {
        _panel->openTrigger()->AddTriggerCallback(Bind<&EnigmaController::ShowEnigmaWindow>(this));
        _panel->setEnigma(_enigma);
    }
}

void EnigmaController::ShowEnigmaWindow() {
    // A further press is dropped while the task of either window runs, so that they don't pile up.
    if (HasExecuting<ShowEnigmaTask>() || HasExecuting<ShowUnavailableEnigmaWindowTask>()) {
        return;
    }
    // Has to come before the choice below, which reads the timer.
    _enigma->CheckAvailability();
    if (!_enigma->hasData()) {
        LogError("Current enigma not found!");
    } else if (_enigma->IsCooldown()) {
        ExecuteTask(CreateShowUnavailableEnigmaWindow(), Bind<&EnigmaController::OnUnavailableWindowClosed>(this));
    } else {
        ExecuteTask(CreateShowEnigma(), Bind<&EnigmaController::OnEnigmaShowCompleted>(this));
    }
}

void EnigmaController::OnUnavailableWindowClosed(const TaskResult& result) {
    if (result.isInterrupted()) {
        return;
    }
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    // The wait may run out while the window is open, and then the riddle opens straight away. This
    // holds after a logged error too, but not after an interruption.
    if (!_enigma->IsCooldown()) {
        ShowEnigmaWindow();
    }
}

void EnigmaController::OnEnigmaShowCompleted(const TaskResult& result) {
    if (result.isInterrupted()) {
        return;
    }
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    // Done after a failure as well, so that the model matches the record however the showing
    // ended.
    UpdateEnigma();
}

}  // namespace calverin
