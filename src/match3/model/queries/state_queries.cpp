/*
 * Reads and changes the level-wide facts in the state context. The state tests compare the current
 * game state with one or more allowed values, while the move budget is computed on demand from the
 * moves state and the turn counter. Changes replace whole components and are skipped where the
 * component does not exist yet.
 */
#include "match3/model/queries/state_queries.h"

#include "match3/model/queries/entity_queries.h"

namespace calverin {

bool IsPlayingState(const StateContext& state) {
    return IsGameStateOneOf(state, GameState::Playing);
}

bool IsBoosterActivatingState(const StateContext& state) {
    return IsGameStateOneOf(state, GameState::BoosterActivating);
}

bool IsGoalsCompletedState(const StateContext& state) {
    return IsGameStateOneOf(state, GameState::GoalsCompleted);
}

bool IsBonusActivationState(const StateContext& state) {
    return IsGameStateOneOf(state, GameState::BonusActivation);
}

bool IsOutOfMovesState(const StateContext& state) {
    return IsGameStateOneOf(state, GameState::OutOfMoves);
}

bool IsInPlay(const StateContext& state) {
    return IsGameStateOneOf(state, GameState::Playing, GameState::BoosterActivating, GameState::OutOfMoves);
}

// A count of 0 or less throws even when the level has no move budget.
void AddMoves(StateContext& state, int count) {
    if (count < 1) {
        throw ArgumentOutOfRangeException("count", "count should be positive");
    }
    if (state.hasMovesState()) {
        // Changes a copy and puts it back with a replace, which keeps the other counters as they
        // were.
        MovesStateComponent moves = state.movesState();
        moves.addedCount += count;
        state.ReplaceMovesState(moves);
    }
}

// The moves state must exist here. With a count of 20, 5 added, 3 activated and 10 turns taken, 12
// are left.
int GetAvailableMovesCount(const StateContext& state, const GameContext& game) {
    const MovesStateComponent moves = state.movesState();
    return moves.count + moves.addedCount - moves.activatedCount - game.turnCounter().turnCount;
}

// A grant already marked destroyed no longer counts, though its entity may still exist.
bool IsMovesAdding(StateContext& state) {
    return !state.GetGroup(AllOf(StateMatcher::AddMoves).NoneOf(StateMatcher::Destroyed)).empty();
}

Ref<IProbabilitySet> GetCurrentColorProbabilitySet(StateContext& state) {
    const StateEntity* holder = state.GetGroup(StateMatcher::ColorProbability).GetSingleEntity();
    return holder ? holder->colorProbability().value : nullptr;
}

// The source is recorded by id, which is attached to it now if it had none.
StateEntity& CreateRadialHit(StateContext& state, GameEntity& sourceEntity, Position center, HitRadius radius) {
    StateEntity& hit = state.CreateEntity();
    hit.AddRadialHit(center, radius);
    hit.AddSource(GetId(sourceEntity));
    return hit;
}

void ReplaceFinishGameState(StateContext& state, GameFinishState newState) {
    if (state.hasFinishGame()) {
        state.ReplaceFinishGame(newState, state.finishGame().leaveGameDelegate);
    }
}

}  // namespace calverin
