// What describes a level and the way it is started. Level files and the save file store the values.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(LevelDifficulty, None, Normal, Hard, Hardest);
NAMED_ENUM(GoalType, None, Create, Collect);
NAMED_ENUM(AccumulativeBonusType, None, Rainbow, Moves, Dynamite);
NAMED_ENUM(StartGameState, None, Normal, Replay, ReplayWithUnlimLives);

}  // namespace calverin
