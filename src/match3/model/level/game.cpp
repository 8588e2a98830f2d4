/*
 * Checks values on construction: a `None` start state or a game id below 1 throws, so no finished
 * object starts out with either.
 */
#include "match3/model/level/game.h"

#include "base/format.h"

namespace calverin {

PreGameParams::PreGameParams(StartGameState state) : _state(state) {
    if (state == StartGameState::None) {
        ThrowInvalidEnum("state", state);
    }
}

std::string PreGameParams::ToString() const {
    return Concat("PreGameParams{state=", _state, "}");
}

Game::Game(int gameId) : _gameId(gameId) {
    if (gameId < 1) {
        throw ArgumentOutOfRangeException("gameId", "gameId should be greater then 0.");
    }
}

std::string Game::ToString() const {
    return Concat("Game{gameId=", _gameId, "}");
}

}  // namespace calverin
