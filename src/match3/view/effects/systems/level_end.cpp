/*
 * Takes a won level from its bonus phase to leaving the game, and keeps the move counter on the
 * panel current. An unlocked bonus-phase intent opens the level-complete window, which then drives
 * the rest through delegate calls: one releases the bonus phase, a later one marks the finish as
 * ready. The systems share no direct calls for this but work through flags on the intents, the
 * lock components and the finish state, which moves from RequestComplete to Ready to PendingLeave.
 * The level is left when the window's task ends.
 */
#include "match3/view/effects/systems/level_end.h"

#include "app/options/reward_options.h"
#include "match3/model/level/game_params.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/finish_callbacks.h"
#include "match3/view/board_host.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

UIMoveCountUpdateSystem::UIMoveCountUpdateSystem(const LevelScope& level)
    : _level(level), _gamePanel(level.Shared<IBoardHost>().gamePanel()) {}

void UIMoveCountUpdateSystem::Initialize() {
    if (_level.state.hasMovesState()) {
        // The turn counter isn't consulted here, so the panel has a number before the first turn:
        // a count of 20 with 5 added shows 25.
        _gamePanel->setMoveCount(_level.state.movesState().count + _level.state.movesState().addedCount);
    }
}

void UIMoveCountUpdateSystem::Execute() {
    const StateContext& state = _level.state;
    if (!IsGameStateOneOf(state, GameState::BonusActivation, GameState::OutOfMoves) && state.hasMovesState() &&
        _level.game.hasTurnCounter()) {
        _gamePanel->setMoveCount(GetAvailableMovesCount(state, _level.game));
    }
}

// Either of the two locks is enough to hold an intent, so a window that has released the bonus
// phase can still leave it waiting for the board.
LevelCompletedChangeStateLockSystem::LevelCompletedChangeStateLockSystem(const LevelScope& level)
    : LockSystem(level.state, AnyOf(StateMatcher::UILevelCompletionLock, StateMatcher::FieldViewActiveLock)) {}

void LevelCompletedChangeStateLockSystem::SetLocked(StateEntity& intent, const ecs::Component& /*component*/,
                                                    bool value) {
    if (intent.isBonusActivationGameStateIntent()) {
        SetLockFlag(intent, StateMatcher::BonusActivationGameStateLocked, value);
    }
    if (intent.isFinishedGameStateIntent()) {
        SetLockFlag(intent, StateMatcher::FinishedGameStateLocked, value);
    }
}

BonusActivationFieldViewActiveLockSystem::BonusActivationFieldViewActiveLockSystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.state, StateMatcher::BonusActivationGameStateIntent), _views(level.view) {}

// Rewritten on each run from the current state of the views, so the lock clears by itself once
// they come to rest and nobody has to release it.
void BonusActivationFieldViewActiveLockSystem::DoExecute(StateEntity& intent) {
    intent.setFieldViewActiveLock(_views.isFieldViewActive());
}

ShowLevelCompletePopupSystem::ShowLevelCompletePopupSystem(const LevelScope& level)
    : _level(level),
      _intentGroup(level.state.GetGroup(AllOf(StateMatcher::BonusActivationGameStateIntent)
                                            .NoneOf(StateMatcher::IntentProcessed, StateMatcher::UILevelCompletionLock,
                                                    StateMatcher::FieldViewActiveLock))),
      _lockGroup(level.state.GetGroup(StateMatcher::UILevelCompletionLock)),
      _listenerGroup(level.state.GetGroup(StateMatcher::AnyBonusCoinsListener)) {}

void ShowLevelCompletePopupSystem::Initialize() {
    _level.state.CreateEntity().AddAnyBonusCoinsListener(this);
}

// Opening comes first; the finish state is looked at only in a pass that has no intent ready to
// open the window.
void ShowLevelCompletePopupSystem::Execute() {
    if (!_intentGroup.empty()) {
        OpenWindow(*_intentGroup.GetSingleEntity());
    } else if (_level.state.hasFinishGame() && _level.state.finishGame().state == GameFinishState::Ready) {
        ShowFinishScreen();
    }
}

// The flag turns later delegate calls and the closing callback into no-ops, while the dropped
// reference alone is what stops coins from being forwarded.
void ShowLevelCompletePopupSystem::TearDown() {
    for (StateEntity& listeners : _listenerGroup) {
        listeners.RemoveAnyBonusCoinsListener(this);
    }
    _showLevelCompleteWindow = nullptr;
    _isTornDown = true;
}

void ShowLevelCompletePopupSystem::OpenWindow(StateEntity& intent) {
    if (_showLevelCompleteWindow) {
        LogError("Attempt to show another level completed window!");
        return;
    }
    const StateContext& state = _level.state;
    // Bonus coins and coins from the level go to the window as one sum, so 30 and 12 give 42; a
    // level that collected none passes 0.
    const int coins = state.hasCollectedCoins() ? state.collectedCoins().bonus + state.collectedCoins().level : 0;
    const int starsMultiplier = GetStarMultiplierByLevelDifficulty(_level.rewardOptions, _level.params.difficulty());
    _showLevelCompleteWindow =
        _level.Shared<IBoardHost>().CreateShowLevelCompletedWindow(Self(this), starsMultiplier, coins);
    _level.view.CreateEntity().AddLevelCompleteView(_showLevelCompleteWindow);
    // Locked first, as the window may release the intent before its `Execute` returns.
    intent.setUILevelCompletionLock(true);
    // This mark outlasts the lock. When ActivateBonuses clears the lock, the intent still fails
    // the matcher of _intentGroup, so the window isn't opened a second time.
    intent.setIntentProcessed(true);
    _showLevelCompleteWindow->Execute(Bind<&ShowLevelCompletePopupSystem::OnWindowClosed>(this));
}

void ShowLevelCompletePopupSystem::ShowFinishScreen() {
    if (!_showLevelCompleteWindow) {
        LogError("Trying to change state while level completed window not showed!");
        return;
    }
    // Leaving Ready before the window is told means that the next Execute no longer gets here, so
    // the finish screen is requested once.
    ReplaceFinishGameState(_level.state, GameFinishState::PendingLeave);
    _showLevelCompleteWindow->SetFinishScreen();
}

// A failed window task is logged but doesn't keep the player in the level: the leave delegate is
// called on success and on error alike.
void ShowLevelCompletePopupSystem::OnWindowClosed(const TaskResult& result) {
    if (_isTornDown) {
        return;
    }
    if (result.error()) {
        LogError(Concat("ShowLevelCompletedWindow failed: ", result));
    }
    const StateContext& state = _level.state;
    if (const Ref<ILeaveGameDelegate> leave = state.hasFinishGame() ? state.finishGame().leaveGameDelegate : nullptr) {
        leave->LeaveGame();
    } else {
        LogError("LeaveGameDelegate should be not null");
    }
}

// Lifts the lock that OpenWindow set. The bonus phase may still be held by the lock for busy
// views.
void ShowLevelCompletePopupSystem::ActivateBonuses() {
    if (_isTornDown) {
        return;
    }
    for (StateEntity& intent : _lockGroup) {
        intent.setUILevelCompletionLock(false);
    }
}

// Accepted only in RequestComplete. A call that comes too early, or a second one after the state
// became Ready, is logged and changes nothing; the finish screen itself follows in a later
// Execute.
void ShowLevelCompletePopupSystem::ReadyToFinishGame() {
    if (_isTornDown) {
        return;
    }
    if (!_level.state.hasFinishGame()) {
        LogError("Call ReadyToFinishGame while there is no finish game info");
    } else if (const GameFinishState state = _level.state.finishGame().state;
               state != GameFinishState::RequestComplete) {
        LogError(Concat("Call ReadyToFinishGame in invalid finish game state <", state, ">"));
    } else {
        ReplaceFinishGameState(_level.state, GameFinishState::Ready);
    }
}

// Leaves a request entity in the view context, which HideFieldViewSystem picks up, instead of
// touching the field from inside the window's call.
void ShowLevelCompletePopupSystem::HideFieldView() {
    if (!_isTornDown) {
        _level.view.CreateEntity().setHideFieldView(true);
    }
}

void ShowLevelCompletePopupSystem::SkipBonusActivation() {
    if (!_isTornDown) {
        // Both contexts are switched because they are read separately: the view flag stops scene
        // objects from being created for new elements, the animation flag stops bonus coins from
        // being sent to the window.
        _level.view.setNonVisual(true);
        _level.animation.setNonVisual(true);
    }
}

void ShowLevelCompletePopupSystem::OnAnyBonusCoins(StateEntity& /*entity*/, int coins, Position position) {
    // Coins that arrive before the window runs, after it has ended or while the bonuses are
    // skipped aren't shown on it. The cell is converted to view coordinates first, as the window
    // lies outside the field.
    if (!_level.animation.isNonVisual() && _showLevelCompleteWindow && _showLevelCompleteWindow->isExecuting()) {
        _showLevelCompleteWindow->AddCoins(coins, FieldViewOf(_level).FieldPointToView(position));
    }
}

ShowBonusActivationCompletedSystem::ShowBonusActivationCompletedSystem(const LevelScope& level)
    : GroupReactiveSystem(level.state, AllOf(StateMatcher::FinishedGameStateIntent)
                                           .NoneOf(StateMatcher::IntentProcessed, StateMatcher::UILevelCompletionLock)),
      _views(level.view) {}

// The intent is marked only after the window has been told, so with no window to tell it stays
// unprocessed.
void ShowBonusActivationCompletedSystem::DoExecute(const StateEntities& intents) {
    if (intents.count() != 1) {
        LogError(Concat("Unexpected entities count: ", intents.count(), "!"));
    } else if (!_views.hasLevelCompleteView() || !_views.levelCompleteView().value) {
        LogError("Attempt to change level completed window, but the task not found!");
    } else {
        _views.levelCompleteView().value->BonusActivationCompleted();
        intents[0].setIntentProcessed(true);
    }
}

HideAccumulativeBonusPanelSystem::HideAccumulativeBonusPanelSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, StateMatcher::GameState), _host(level.Shared<IBoardHost>()) {}

void HideAccumulativeBonusPanelSystem::React(StateEntity& holder) {
    // The system wakes on every change of the game state, hence the test for the one state that
    // matters.
    if (holder.gameState().current == GameState::GoalsCompleted) {
        _host.HideAccumulativeBonusPanel();
    }
}

HideFieldViewSystem::HideFieldViewSystem(const LevelScope& level)
    : GroupReactiveSystem(level.view, ViewMatcher::HideFieldView), _fieldView(FieldViewOf(level)) {}

// The requests carry no data, so several in one pass have the same effect as one.
void HideFieldViewSystem::DoExecute(const ViewEntities& /*requests*/) {
    _fieldView.SetActive(false);
}

}  // namespace calverin
