// Leads the level-complete popup through its three stages, in step with the running level behind it.
#pragma once

#include <optional>

#include "game/level/windows/complete/end_level_popup_window.h"
#include "match3/rules/base/game_tasks.h"
#include "match3/rules/course/level_complete_window_task.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class IGameUIController;
class IUIController;
class LevelAnimationFactory;

/// Prizes that have been set are handed over exactly once: when they have flown to the HUD, or when the task fails.
/// The operations of its interface throw outside the working phase.
class ShowLevelCompleteWindowTask final
    : public ShowWindowTask<UIEndLevelPopupWindow, GameErrorCode, LogSection::Gameplay>,
      public IShowLevelCompleteWindowTask {
public:
    using Inject = Deps<WindowServices, IUIController, IGameUIController, LevelAnimationFactory>;
    ShowLevelCompleteWindowTask(WindowServices& services, IUIController& uiController,
                                IGameUIController& gameUIController, LevelAnimationFactory& levelAnimations);

    void Setup(Ref<UIEndLevelPopupWindow> window, Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate,
               int starsMultiplier, int coins);

    void ActivationMovesStarted() override;
    void AddCoins(int coins, Vec3 worldPosition) override;
    void BonusActivationCompleted() override;
    void SetPrizes(const std::vector<Ref<IPrize>>& prizeList, Action consumePrize) override;
    /// Takes effect when no coin is in the air.
    void SetFinishScreen() override;

private:
    void DoSetupWindow() override;
    CoverMode coverMode() const override { return CoverMode::Hide; }
    Ref<ITask> CreateOpenAnimation() override { return nullptr; }
    Ref<ITask> CreateCloseAnimation() override;
    void OnShowCompleted() override;
    void DoManagedDispose() override { _level = nullptr; }

    void CheckWorkingPhase(std::string_view caller = __builtin_FUNCTION()) const;
    void SetState(EndLevelPopupState state);
    void OnOpened();
    void ListenToSkip();
    void StopListeningToSkip();
    void OnSkipTrigger();
    void HideLevel();
    void OnCoinFlown(const TaskResult& result);
    void ReportIfReady();
    void ApplyFinishScreen();
    void ShowPrizeCoins();
    void ConsumePrizes() { std::exchange(_consumePrizeCallback, nullptr)(); }

    IUIController& _uiController;
    IGameUIController& _gameUIController;
    LevelAnimationFactory& _levelAnimations;
    // The level's system that opened the window; the window may outlive the level, and then tells it nothing.
    Weak<IGameplayLevelCompleteDelegate> _level;
    int _starsMultiplier = 0;
    int _coins = 0;
    int _coinsInFlight = 0;
    std::optional<std::vector<Ref<IPrize>>> _prizeList;
    Action _consumePrizeCallback;
    EndLevelPopupState _currentState = EndLevelPopupState::None;
    bool _isActivationSkipped = false;
    bool _isActivationCompleted = false;
    bool _isFinishScreenDue = false;
};

}  // namespace calverin
