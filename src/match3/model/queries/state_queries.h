// The game state and the move budget, as the state context holds them.
#pragma once

#include <concepts>

#include "match3/model/contexts.h"

namespace calverin {

/// False for every state until the level has one.
bool IsGameStateOneOf(const StateContext& state, std::same_as<GameState> auto... states) {
    const StateEntity* holder = state.gameStateEntity();
    return holder && ((holder->gameState().current == states) || ...);
}

bool IsPlayingState(const StateContext& state);
bool IsBoosterActivatingState(const StateContext& state);
bool IsGoalsCompletedState(const StateContext& state);
bool IsBonusActivationState(const StateContext& state);
bool IsOutOfMovesState(const StateContext& state);
/// Whether what is collected still counts: in play proper, while a booster is aimed, and out of moves.
bool IsInPlay(const StateContext& state);

/// Adds to the budget at once, if the level has one.
void AddMoves(StateContext& state, int count);
/// May be negative.
int GetAvailableMovesCount(const StateContext& state, const GameContext& game);
/// Whether a grant of moves is still on its way.
bool IsMovesAdding(StateContext& state);

/// Empty when the level draws its colours evenly.
Ref<IProbabilitySet> GetCurrentColorProbabilitySet(StateContext& state);
StateEntity& CreateRadialHit(StateContext& state, GameEntity& sourceEntity, Position center, HitRadius radius);
/// Keeps the leave delegate, and does nothing before the finish has begun.
void ReplaceFinishGameState(StateContext& state, GameFinishState newState);

}  // namespace calverin
