// The moment at which the board's own mechanisms take their turn.
#pragma once

#include "match3/model/queries/state_queries.h"

namespace calverin {

/// The board is at rest, and the goals have yet to be met.
inline bool IsPauseInPlay(const GameContext& game, const StateContext& state) {
    return game.isFieldIdle() &&
           IsGameStateOneOf(state, GameState::Playing, GameState::BoosterActivating, GameState::OutOfMoves);
}

}  // namespace calverin
