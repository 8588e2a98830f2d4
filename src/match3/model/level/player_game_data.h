// The stored record of one attempt at a level.
#pragma once

#include <string>

#include "base/date_time.h"
#include "match3/model/game_state.h"
#include "match3/model/level/level_types.h"

namespace calverin {

struct PlayerGameData {
    /// The game id of the attempt.
    int id = 0;
    int level = 0;
    DateTime levelStarted;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    /// The names of the selected boosters, joined by commas.
    std::string boosters;

    int moves = 0;
    /// One bit for each completed goal.
    int goals = 0;
    FinishGameReason reason = FinishGameReason::None;
};

}  // namespace calverin
