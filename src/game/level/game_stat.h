// How one attempt at a level ended.
#pragma once

#include "match3/model/game_state.h"
#include "match3/model/level/level_types.h"

namespace calverin {

struct GameStat {
    int level = 0;
    FinishGameReason reason = FinishGameReason::None;
    LevelDifficulty difficulty = LevelDifficulty::None;
    /// Known only for wins since the application started.
    float movesRemainPercent = 0;

    bool operator==(const GameStat&) const = default;
};

}  // namespace calverin
