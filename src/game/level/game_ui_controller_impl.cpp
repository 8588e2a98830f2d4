/*
 * Connects the HUD to the running level: booster taps become purchase or apply tasks, and the
 * settings button and panel drive the sound, the music, reports and the exit. Setup subscribes to
 * the UI's Ready event, whose handler stores the HUD view that the panel and booster methods
 * depend on. A tap on an owned booster records it as active and lights up the board; applying
 * hands it to a task, cancelling drops it. Window tasks come from the task factory, and a handle
 * is kept where a running task must be queried or interrupted later.
 */
#include "game/level/game_ui_controller_impl.h"

#include "app/settings/settings_controller.h"
#include "economy/products/product_kinds.h"
#include "game/level/game_controller.h"
#include "game/level/game_ui_task_factory.h"
#include "game/level/level_windows.h"
#include "game/level/purchase/booster_tasks.h"
#include "match3/level/gameplay.h"
#include "match3/rules/base/gameplay_history_controller.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "presentation/views/collider_object.h"
#include "support/diagnostics/diagnostic_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {

void GameUIController::Setup(const Collaborators& collaborators) {
    // Emplaced, not assigned, because a struct of references can be constructed but not assigned.
    _with.emplace(collaborators);
    _with->ui.Ready.Add(Bind<&GameUIController::OnUIReady>(this));
    SetupComplete();
}

const GameUIController::Collaborators& GameUIController::with() const {
    // The check comes before the dereference because the optional is empty until Setup has run.
    CheckIsSetupCompleted();
    return *_with;
}

// The HUD is bound once, for the whole run.
void GameUIController::OnUIReady(UserInterfaceView& uiView) {
    _gameScreenUIView = uiView.locationScreen()->gameUiView();
    // Checked once here, because the other HUD methods dereference the view without a test of
    // their own.
    if (!_gameScreenUIView) {
        throw InvalidOperationException("GameScreenUIView not found!");
    }
    // Unsubscribes on the first delivery, so that a later Ready cannot add the same callbacks
    // twice.
    with().ui.Ready.Remove(Bind<&GameUIController::OnUIReady>(this));
    _gameScreenUIView->gamePanelView()->SetBoosterRendererContext(*this);
    _gameScreenUIView->settingsButton()->AddTriggerCallback(Bind<&GameUIController::OnSettingsButton>(this));
    IUISettingsPanel& panel = settingsPanel();
    panel.exitButton()->AddTriggerCallback(Bind<&GameUIController::OnExitButton>(this));
    panel.musicButton()->AddTriggerCallback(Bind<&GameUIController::OnMusicButton>(this));
    panel.soundButton()->AddTriggerCallback(Bind<&GameUIController::OnSoundButton>(this));
    panel.sendReportButton()->AddTriggerCallback(Bind<&GameUIController::OnSendReportButton>(this));
    panel.raycastInterceptingArea()->AddTriggerCallback(Bind<&GameUIController::OnOutsideSettingsPanel>(this));
}

// Like the two methods below, this needs the HUD view, so it may be called only after OnUIReady
// has run.
void GameUIController::SetGamePanelVisibility(bool isVisible) {
    _gameScreenUIView->gamePanelView()->SetActive(isVisible);
}

// Switches the button that opens the settings panel; the panel itself is not touched here.
void GameUIController::SetSettingsPanelVisibility(bool isVisible) {
    _gameScreenUIView->settingsButton()->SetActive(isVisible);
}

void GameUIController::HideAccumulativeBonusPanel() {
    _gameScreenUIView->accumulativeBonusView()->HideAndDeactivate();
}

// Windows.

void GameUIController::PreparePopups(bool isSoft) {
    // A soft request makes nothing here. Only a full one is passed on, so the argument below is
    // the constant false.
    if (!isSoft) {
        with().levelWindows.PreparePopups(false);
    }
}

Ref<IShowLevelCompleteWindowTask> GameUIController::CreateShowLevelCompletedWindow(
    Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) {
    Ref<IShowLevelCompleteWindowTask> task = with().tasks.CreateShowLevelCompletedWindow(
        Require(std::move(gameplayLevelCompleteDelegate), "gameplayLevelCompleteDelegate"), starsMultiplier, coins);
    // The caller runs the task, while this handle lets CloseLevelCompletedWindow interrupt it. A
    // later call replaces the handle, so only the newest task can be closed that way.
    _levelCompletedTask = task;
    return task;
}

Ref<ITask> GameUIController::CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) {
    return with().tasks.CreateShowAddMovesWindow(std::move(goals), showNum);
}

void GameUIController::CloseAddMovesWindow() {
    with().levelWindows.CloseAddMovesWindow();
}

// Boosters.

Ref<ITask> GameUIController::CreatePurchaseBooster(Ref<IInventoryBooster> booster, Ref<IGameParams> gameParams) {
    return with().tasks.CreatePurchaseBooster(booster, std::move(gameParams));
}

// Decides what a tap on a booster does. With a count of 0 it offers a purchase and sets no active
// booster; with 1 or more it asks the board to activate the booster and, if that is accepted,
// highlights it.
void GameUIController::ApplyTrigger(const Ref<IInventoryBooster>& booster) {
    const Ref<IBoosterProduct> product = booster->product();
    // The playing check also guards the use of gameplay() further down.
    if (!product || !product->isAvailable() || !with().game.isPlaying()) {
        return;
    }
    if (booster->count() < 1) {
        ExecuteTask(CreatePurchaseBooster(booster, with().game.gameplay()->gameParams()));
    } else if (with().boosters.ActivateBooster(product->type())) {
        // Recorded only once the activation is accepted; a refusal leaves the earlier selection
        // and the cover as they were.
        _activeBooster = booster;
        HighlightBoardAnd(booster);
    }
}

// Darkens the screen and leaves three holes in the cover: the board, the booster's button and its
// counter.
void GameUIController::HighlightBoardAnd(const Ref<IInventoryBooster>& booster) {
    const Ref<IGameView> view = with().gameView.view();
    if (!view) {
        throw InvalidOperationException("view has not be set!");
    }
    IUIController& ui = with().ui;
    // The calls below only add holes, so earlier ones are dropped first, or a booster chosen
    // before could stay lit.
    ui.ClearFillCoverHoles();
    ui.ShowFillCover();
    ui.AddFillCoverHole(view->fieldView()->background()->GetHighlightRect(), -1);
    const auto [button, counter] = _gameScreenUIView->gamePanelView()->GetBoosterHighlightRect(booster);
    ui.AddFillCoverHole(button.rect, button.cornerRadius);
    ui.AddFillCoverHole(counter.rect, counter.cornerRadius);
}

// Lifts the cover but keeps the active booster, because ApplyBooster still needs it.
void GameUIController::Activated() {
    with().ui.HideFillCover();
}

void GameUIController::ApplyBooster() {
    if (_activeBooster) {
        // The exchange empties the field while handing the booster over, so one selection gives at
        // most one apply task. A second call finds null and only logs the warning.
        ExecuteTask(with().tasks.CreateApplyBooster(std::exchange(_activeBooster, nullptr)));
    } else {
        LogWarn("Active booster is null");
    }
}

// Nothing has to be given back here, since a booster is spent only when its apply task executes.
void GameUIController::CancelBooster() {
    _activeBooster = nullptr;
    with().ui.HideFillCover();
}

// Mirrors the callbacks added in OnUIReady. One added there needs its removal here, or the button
// would keep a callback into a disposed controller.
void GameUIController::UnbindHud() {
    _gameScreenUIView->settingsButton()->RemoveTriggerCallback(Bind<&GameUIController::OnSettingsButton>(this));
    IUISettingsPanel& panel = settingsPanel();
    panel.exitButton()->RemoveTriggerCallback(Bind<&GameUIController::OnExitButton>(this));
    panel.musicButton()->RemoveTriggerCallback(Bind<&GameUIController::OnMusicButton>(this));
    panel.soundButton()->RemoveTriggerCallback(Bind<&GameUIController::OnSoundButton>(this));
    panel.sendReportButton()->RemoveTriggerCallback(Bind<&GameUIController::OnSendReportButton>(this));
    panel.raycastInterceptingArea()->RemoveTriggerCallback(Bind<&GameUIController::OnOutsideSettingsPanel>(this));
}

// The settings panel.

IUISettingsPanel& GameUIController::settingsPanel() const {
    return *_gameScreenUIView->settingsPanel();
}

void GameUIController::SetSettingsPanelShown(bool isShown) {
    // A request made while the panel is still moving is dropped, not queued.
    if (_settingsPanelTask.isExecuting()) {
        return;
    }
    const Ref<IUISettingsPanel>& panel = _gameScreenUIView->settingsPanel();
    const Ref<ITask> task = isShown ? with().settings.CreateShowSettingsPanelTask(panel)
                                    : with().settings.CreateHideSettingsPanelTask(panel);
    // Stored before the task starts, so that the check above covers the move from its first step.
    _settingsPanelTask = task;
    ExecuteTask(task, Bind<&GameUIController::OnSettingsPanelMoved>(this));
}

// Reads the panel's own state instead of the direction asked for, so one callback serves both
// moves: a shown panel becomes the area's target collider and enables it, a hidden one clears and
// disables it.
void GameUIController::OnSettingsPanelMoved(const TaskResult& result) {
    if (result.isInterrupted()) {
        return;
    }
    const Ref<IUISettingsPanel>& panel = _gameScreenUIView->settingsPanel();
    UIRaycastInterceptingArea& area = *panel->raycastInterceptingArea();
    area.setTargetCollider(panel->isSelfActive() ? As<ICollider2D>(panel) : nullptr);
    area.setEnabled(panel->isSelfActive());
}

void GameUIController::OnSettingsButton(ITrigger&) {
    // The same button opens and closes the panel, depending on whether it is active at the tap.
    SetSettingsPanelShown(!settingsPanel().isSelfActive());
}

void GameUIController::OnOutsideSettingsPanel(ITrigger&) {
    SetSettingsPanelShown(false);
}

void GameUIController::OnSoundButton(ITrigger&) {
    with().settings.SetSoundEnabled(!with().settings.localSettings()->isSoundEnabled());
}

void GameUIController::OnMusicButton(ITrigger&) {
    with().settings.SetMusicEnabled(!with().settings.localSettings()->isMusicEnabled());
}

void GameUIController::OnSendReportButton(ITrigger&) {
    with().diagnostics.ShowUserReportWindow("Game history: {" + with().history.GetHistory() + "}", true,
                                            DiagnosticSendSpace::GameSettingsPanel);
    SetSettingsPanelShown(false);
}

void GameUIController::OnExitButton(ITrigger&) {
    // The exit does not wait for the panel. If the panel is already moving, this request is
    // dropped and the level is left all the same.
    SetSettingsPanelShown(false);
    with().game.ExitLevel();
}

void GameUIController::DoManagedDispose() {
    // Disposal may come before Setup or before the HUD is bound, so both fields are tested
    // directly instead of going through with().
    if (_with) {
        _with->ui.Ready.Remove(Bind<&GameUIController::OnUIReady>(this));
    }
    if (_gameScreenUIView) {
        // Must precede the reset of the view, through which the buttons are reached.
        UnbindHud();
    }
    _gameScreenUIView = nullptr;
    _activeBooster = nullptr;
    _settingsPanelTask = nullptr;
    _levelCompletedTask = nullptr;
}

}  // namespace calverin
