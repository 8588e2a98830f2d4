/*
 * Leads the popup of a won level from its opening through the bonuses to the result and the close.
 * Control alternates with the level: the task asks it to activate the bonuses, the level answers
 * with moves, coins, the end of the activation and the prizes, and the task then reports that the
 * game can finish. The finish screen waits for the last flying coin. A running coin total, a count
 * of coins in the air and a few flags tie these strands together.
 */
#include "game/level/windows/complete/show_level_complete_window_task.h"

#include "economy/prizes/prize.h"
#include "game/level/game_ui_controller.h"
#include "game/level/windows/level_animation_factory.h"
#include "presentation/animation/animation.h"
#include "presentation/audio/audio_controller.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

ShowLevelCompleteWindowTask::ShowLevelCompleteWindowTask(WindowServices& services, IUIController& uiController,
                                                         IGameUIController& gameUIController,
                                                         LevelAnimationFactory& levelAnimations)
    : ShowWindowTask(services),
      _uiController(uiController),
      _gameUIController(gameUIController),
      _levelAnimations(levelAnimations) {}

void ShowLevelCompleteWindowTask::Setup(Ref<UIEndLevelPopupWindow> window,
                                        Ref<IGameplayLevelCompleteDelegate> gameplayLevelCompleteDelegate,
                                        int starsMultiplier, int coins) {
    _level = Require(gameplayLevelCompleteDelegate, "gameplayLevelCompleteDelegate");
    _starsMultiplier = starsMultiplier;
    _coins = coins;
    SetupComplete(std::move(window));
}

// The default argument is evaluated at the call, so the message names the operation that came
// outside the working phase, not this check.
void ShowLevelCompleteWindowTask::CheckWorkingPhase(std::string_view caller) const {
    if (!isWorkingPhase()) {
        throw InvalidOperationException(Concat("[", typeName(), "#", caller, "] Invalid task execute phase."));
    }
}

void ShowLevelCompleteWindowTask::SetState(EndLevelPopupState state) {
    _currentState = state;
    window().SetState(state);
}

// The opening

void ShowLevelCompleteWindowTask::DoSetupWindow() {
    _currentState = EndLevelPopupState::Stage1;
    window().Setup(_starsMultiplier);
    ExecuteChildTask(_levelAnimations.CreateOpenLevelCompleteWindowAnimation(Self(&window()), _coins),
                     Bind<&ShowLevelCompleteWindowTask::OnOpened>(this));
}

void ShowLevelCompleteWindowTask::OnOpened() {
    if (isWorkingPhase()) {
        SetState(EndLevelPopupState::Stage2);
        if (const Ref<IGameplayLevelCompleteDelegate> level = _level.Lock()) {
            level->ActivateBonuses();
        }
    }
}

// The bonuses

void ShowLevelCompleteWindowTask::ActivationMovesStarted() {
    CheckWorkingPhase();
    // Skip stands where the settings gear does at most shapes, and the gear goes with the rest of the HUD once the
    // bonuses end: it goes now, so that no two controls share pixels.
    _gameUIController.SetSettingsPanelVisibility(false);
    window().SetVisibilitySkipButton(true);
    // The closing fades this button to alpha 0 and leaves it so; a window that is shown again gets
    // it back here.
    UITransformComponent& button = *window().animationComponents().continueButtonTransform;
    button.setScale(Vec3(1));
    button.setAlpha(1);
    ListenToSkip();
}

void ShowLevelCompleteWindowTask::ListenToSkip() {
    if (isWorkingPhase()) {
        AddTrigger(window().skipTrigger(), Bind<&ShowLevelCompleteWindowTask::OnSkipTrigger>(this));
    }
}

void ShowLevelCompleteWindowTask::StopListeningToSkip() {
    RemoveTriggers(Bind<&ShowLevelCompleteWindowTask::OnSkipTrigger>(this));
}

// Stops listening first, so one press does one thing. After a skip, listening starts again when
// the result's animation has ended.
void ShowLevelCompleteWindowTask::OnSkipTrigger() {
    StopListeningToSkip();
    switch (_currentState) {
        case EndLevelPopupState::Stage2:
            // Set before the level is told, so that coins it adds during the call go into the
            // total without a flight.
            _isActivationSkipped = true;
            if (const Ref<IGameplayLevelCompleteDelegate> level = _level.Lock()) {
                level->SkipBonusActivation();
            }
            HideLevel();
            break;
        case EndLevelPopupState::Stage3:
            Close();
            break;
        default:
            LogWarn("Non processed state on skip trigger.");
    }
}

void ShowLevelCompleteWindowTask::HideLevel() {
    _gameUIController.SetGamePanelVisibility(false);
    _gameUIController.SetSettingsPanelVisibility(false);
    _gameUIController.HideAccumulativeBonusPanel();
    if (const Ref<IGameplayLevelCompleteDelegate> level = _level.Lock()) {
        level->HideFieldView();
    }
    window().SetVisibilitySkipButton(false);
}

void ShowLevelCompleteWindowTask::AddCoins(int coins, Vec3 worldPosition) {
    CheckWorkingPhase();
    // Each flight carries the new total, not the gain: from 100, two gains of 5 send out 105 and
    // 110, so the order of landing does not matter. After a skip the total still grows, but
    // nothing flies.
    _coins += coins;
    if (_isActivationSkipped) {
        return;
    }
    ++_coinsInFlight;
    ExecuteChildTask(_levelAnimations.CreateLevelCompleteCoinsFlyAnimation(Self(&window()), worldPosition, _coins),
                     Bind<&ShowLevelCompleteWindowTask::OnCoinFlown>(this));
    audioController().PlaySoundEffect(SoundEffect::CoinToWallet);
}

void ShowLevelCompleteWindowTask::OnCoinFlown(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // A failed flight counts as landed; otherwise the finish screen would wait for it forever.
    if (result.error()) {
        LogError(Concat("Coin fly animation failed! Error: ", result.error()));
    }
    // With two coins in the air, the first landing leaves 1 and returns. The last one goes on only
    // if the prizes are known, since the final number comes from them.
    if (--_coinsInFlight > 0 || !_prizeList) {
        return;
    }
    ShowPrizeCoins();
    if (std::exchange(_isFinishScreenDue, false)) {
        ApplyFinishScreen();
    }
}

void ShowLevelCompleteWindowTask::BonusActivationCompleted() {
    CheckWorkingPhase();
    StopListeningToSkip();
    if (!_isActivationSkipped) {
        HideLevel();
    }
    _isActivationCompleted = true;
    ReportIfReady();
}

// The result

void ShowLevelCompleteWindowTask::SetPrizes(const std::vector<Ref<IPrize>>& prizeList, Action consumePrize) {
    Require(consumePrize, "consumePrize");
    CheckWorkingPhase();
    _prizeList = prizeList;
    _consumePrizeCallback = consumePrize.Pinned();
    ReportIfReady();
}

// SetPrizes and BonusActivationCompleted may come in either order; the later one passes the check
// and reports.
void ShowLevelCompleteWindowTask::ReportIfReady() {
    if (isWorkingPhase() && _prizeList && _isActivationCompleted) {
        if (const Ref<IGameplayLevelCompleteDelegate> level = _level.Lock()) {
            level->ReadyToFinishGame();
        }
    }
}

void ShowLevelCompleteWindowTask::SetFinishScreen() {
    CheckWorkingPhase();
    if (!_prizeList) {
        throw InvalidOperationException("Prize list is not set");
    }
    if (_coinsInFlight > 0) {
        _isFinishScreenDue = true;
    } else {
        ApplyFinishScreen();
    }
}

void ShowLevelCompleteWindowTask::ApplyFinishScreen() {
    SetState(EndLevelPopupState::Stage3);
    window().SetVisibilitySkipButton(true);
    ShowPrizeCoins();
    _uiController.DisableLocationScreenTopElementsInteraction(&_uiController, GetReason());

    const std::string windowName = EnumName(window().window());
    windowController().RemoveCoverState(anyWindow(), windowName);
    windowController().AddCoverState(anyWindow(), CoverMode::Partial, windowName);
    // Skip is listened to only after the animation, so an early press cannot close the window
    // halfway.
    ExecuteChildTask(_levelAnimations.CreateEndLevelPopupWindowStageCompleteAnimation(Self(&window())),
                     Bind<&ShowLevelCompleteWindowTask::ListenToSkip>(this));
}

void ShowLevelCompleteWindowTask::ShowPrizeCoins() {
    for (const Ref<IPrize>& prize : *_prizeList) {
        if (prize->type() != PrizeType::Coins) {
            continue;
        }
        const int count = static_cast<int>(prize->count());
        // After a skip the window lags behind, because the skipped coins never flew, so a
        // difference is expected then. The prize's count wins in either case.
        if (count != window().coins() && !_isActivationSkipped) {
            LogError(Concat("Different coins count. Expected ", count, " but was ", window().coins()));
        }
        window().SetCoins(count);
    }
}

Ref<ITask> ShowLevelCompleteWindowTask::CreateCloseAnimation() {
    return _levelAnimations.CreateEndLevelPopupWindowCloseAnimation(
        Self(&window()), Bind<&ShowLevelCompleteWindowTask::ConsumePrizes>(this));
}

// ConsumePrizes empties the callback as it takes it, so prizes handed over during the closing are
// not given twice; if the closing never got that far, they are given here.
void ShowLevelCompleteWindowTask::OnShowCompleted() {
    ConsumePrizes();
    _uiController.EnableLocationScreenTopElementsInteraction(&_uiController, GetReason());
}

}  // namespace calverin
