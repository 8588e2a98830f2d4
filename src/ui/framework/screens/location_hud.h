// Connects the location screen's HUD to the game: what its buttons open, what its panels show, and the hint that points
// an idle player in the prologue at the next thing to do.
#pragma once

#include "app/activity/user_activity_controller.h"

namespace calverin {

class IPlayer;
class IPlayerLives;
class IUIController;
class LocationScreenUIView;

/// What the HUD asks of the features above it, one operation of a controller each.
struct LocationHudFeatures {
    Action showNotebook;
    Action claimPlay;
    Delegate<Ref<ITask>()> createShowSettingsWindow;
    Delegate<Ref<ITask>()> createShowBankWindow;
    Delegate<Ref<ITask>()> createShowLivesWindow;
    Delegate<bool()> isLivesWindowOpened;
    Delegate<bool()> isLevelStarting;

    Delegate<Ref<IPlayer>()> player;
    Delegate<Ref<IPlayerLives>()> lives;
    Delegate<int()> stars;

    /// Is given, once, what to call at each new investigation.
    Delegate<void(Action)> subscribeToNewInvestigation;
    /// False and 0 without an investigation.
    Delegate<bool()> isInPrologue;
    Delegate<int()> availableMissionCount;
};

class LocationHud final : public Controller {
public:
    static constexpr float kShowActionHintTimeoutSeconds = 5;

    using Inject = Deps<IUIController, IWindowController, IUserActivityController>;
    LocationHud(IUIController& uiController, IWindowController& windowController,
                IUserActivityController& userActivityController)
        : _uiController(uiController),
          _windowController(windowController),
          _userActivityController(userActivityController) {}

    /// Before the UI root is ready.
    void Setup(LocationHudFeatures features);

private:
    LogSection defaultLogSection() const override { return LogSection::UI; }
    void DoManagedDispose() override;

    LocationScreenUIView& view() const;
    void OnUIReady();
    bool TakesTaps() const;
    void OnNotebookClicked();
    void OnSettingsClicked();
    void OnAddLivesClicked();
    void OnAddCoinsClicked();
    void OnStarsClicked();
    void ShowStore(const Delegate<Ref<ITask>()>& createTask, std::string_view complaint);

    void InvestigationChanged();
    void OnActivityStateChanged(UserActivityState state);
    void OnActionHintDelayComplete(const TaskResult& result);
    void StopActionHint();

    IUIController& _uiController;
    IWindowController& _windowController;
    IUserActivityController& _userActivityController;
    LocationHudFeatures _features;
    TaskHandle _settingsWindowTask;
    TaskHandle _actionHintDelay;
};

}  // namespace calverin
