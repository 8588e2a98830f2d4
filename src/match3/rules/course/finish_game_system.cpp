/*
 * Tells the finisher once that the level has ended, then waits for its answer. The finish-game
 * record on the state entity links the two halves: it is pending from the request until an
 * accepted answer completes it and hands the prizes to the view.
 */
#include "match3/rules/course/finish_game_system.h"

#include "match3/model/queries/state_queries.h"
#include "match3/rules/course/level_complete_window_task.h"

namespace calverin {

FinishGameSystem::FinishGameSystem(const LevelScope& level)
    : _game(level.game), _state(level.state), _view(level.view), _finisher(level.finisher) {}

void FinishGameSystem::Execute() {
    if (!IsGameStateOneOf(_state, GameState::Finished, GameState::Failed) || _state.isStateProcessed()) {
        return;
    }
    _state.setStateProcessed(true);
    const int moves = _game.hasTurnCounter() ? _game.turnCounter().turnCount : 0;
    const int bonusCoins = _state.hasCollectedCoins() ? _state.collectedCoins().bonus : 0;
    // The pending record must exist before the finisher is called, because an answer that arrives
    // inside that very call is accepted only if it finds PendingRequest.
    _state.gameStateEntity()->AddFinishGame({.state = GameFinishState::PendingRequest});
    _finisher.FinishGame(Self(this), moves, bonusCoins, reason());
}

void FinishGameSystem::Finished(const std::vector<Ref<IPrize>>& prizeList, Ref<ILeaveGameDelegate> leaveGameDelegate,
                                Action consumePrize) {
    Require(consumePrize, "consumePrize");
    if (_isLevelOver || !IsGameStateOneOf(_state, GameState::Finished)) {
        return;
    }
    if (!_state.hasFinishGame()) {
        LogError("Call Finished while there is no finish game info");
        return;
    }
    // A second answer finds RequestComplete here and is logged and dropped, so prizes are handed
    // over once.
    if (const GameFinishState finishState = _state.finishGame().state; finishState != GameFinishState::PendingRequest) {
        LogError(Concat("Call Finished in invalid finish game state <", finishState, ">"));
        return;
    }
    _state.ReplaceFinishGame({GameFinishState::RequestComplete, std::move(leaveGameDelegate)});
    if (_view.hasLevelCompleteView()) {
        _view.levelCompleteView().value->SetPrizes(prizeList, std::move(consumePrize));
    }
}

// A finished level counts as complete whatever reason is stored; otherwise the stored reason is
// used, with Fail as the default.
FinishGameReason FinishGameSystem::reason() const {
    const StateEntity& holder = *_state.gameStateEntity();
    if (holder.gameState().current == GameState::Finished) {
        return FinishGameReason::Complete;
    }
    return holder.hasFinishGameReason() ? holder.finishGameReason().reason : FinishGameReason::Fail;
}

}  // namespace calverin
