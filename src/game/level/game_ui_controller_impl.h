// Joins the HUD round the board to the running level: its booster buttons and its settings panel.
#pragma once

#include <optional>

#include "game/level/booster_context.h"
#include "game/level/game_ui_controller.h"

namespace calverin {

class GameScreenUIView;
class IGameUITaskFactory;
class IDiagnosticController;
class IGameController;
class IGameViewController;
class IGameplayHistoryController;
class ILevelWindows;
class ISettingsController;
class ITrigger;
class IUIController;
class IUISettingsPanel;
class UserInterfaceView;

// Holds at most one chosen booster at a time: ApplyTrigger sets it, ApplyBooster moves it into a
// task, and CancelBooster or disposal drops it.
class GameUIController final : public Controller, public IGameUIController, public IBoosterContext {
public:
    // References only, so each must be supplied at construction. The controller does not own these
    // objects, and they must outlive it. Several fields may name the same object.
    struct Collaborators {
        IGameController& game;
        IGameViewController& gameView;
        IActivateBooster& boosters;
        IUIController& ui;
        ISettingsController& settings;
        ILevelWindows& levelWindows;
        IDiagnosticController& diagnostics;
        IGameplayHistoryController& history;
        IGameUITaskFactory& tasks;
    };

    // Call it before the UI raises Ready, since the HUD is bound only in answer to that event.
    void Setup(const Collaborators& collaborators);

    void SetGamePanelVisibility(bool isVisible) override;
    void SetSettingsPanelVisibility(bool isVisible) override;
    void HideAccumulativeBonusPanel() override;

    void PreparePopups(bool isSoft) override;
    Ref<IShowLevelCompleteWindowTask> CreateShowLevelCompletedWindow(
        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate, int starsMultiplier, int coins) override;
    // Works through the handle stored by CreateShowLevelCompletedWindow, whereas
    // CloseAddMovesWindow goes to the level windows.
    void CloseLevelCompletedWindow() override { _levelCompletedTask.Interrupt(); }
    Ref<ITask> CreateShowAddMovesWindow(Ref<GoalList> goals, int showNum) override;
    void CloseAddMovesWindow() override;

    // Only makes the task; the caller has to execute it, as ApplyTrigger does.
    Ref<ITask> CreatePurchaseBooster(Ref<IInventoryBooster> booster, Ref<IGameParams> gameParams) override;
    // Callers must expect null: this context keeps a single active booster and no list of selected
    // ones.
    const std::vector<BoosterType>* GetSelectedBoosters() const override { return nullptr; }
    void ApplyTrigger(const Ref<IInventoryBooster>& booster) override;
    void Activated() override;
    void ApplyBooster() override;
    void CancelBooster() override;

private:
    LogSection defaultLogSection() const override { return LogSection::UI; }
    void DoManagedDispose() override;

    const Collaborators& with() const;
    void OnUIReady(UserInterfaceView& uiView);
    void UnbindHud();
    void HighlightBoardAnd(const Ref<IInventoryBooster>& booster);

    // Usable only while the HUD view is set.
    IUISettingsPanel& settingsPanel() const;
    void SetSettingsPanelShown(bool isShown);
    void OnSettingsPanelMoved(const TaskResult& result);
    void OnSettingsButton(ITrigger&);
    void OnOutsideSettingsPanel(ITrigger&);
    void OnSoundButton(ITrigger&);
    void OnMusicButton(ITrigger&);
    void OnSendReportButton(ITrigger&);
    void OnExitButton(ITrigger&);

    // Optional because a struct of references has no empty state of its own; it is filled by
    // Setup.
    std::optional<Collaborators> _with;
    /// Empty until the UI root is ready.
    Ref<GameScreenUIView> _gameScreenUIView;
    /// The booster that the board is aiming or applying.
    Ref<IInventoryBooster> _activeBooster;
    // Lets SetSettingsPanelShown refuse a second move while one is running.
    TaskHandle _settingsPanelTask;
    // The newest level-complete task, kept so that it can be interrupted.
    TaskHandle _levelCompletedTask;
};

}  // namespace calverin
