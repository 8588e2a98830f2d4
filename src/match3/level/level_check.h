// Whether a level can be played as its author meant: the board builder lets through much that would trap a player.
#pragma once

#include <string>
#include <vector>

#include "match3/level/level_data.h"

namespace calverin {

/// One sentence a fault; none for a sound level.
std::vector<std::string> FindLevelFaults(const LevelData& level);

}  // namespace calverin
