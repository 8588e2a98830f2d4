// The rewards that the options give for a combo and for a level.
#pragma once

#include "app/options/options.h"
#include "match3/model/board_types.h"
#include "match3/model/level/level_types.h"

namespace calverin {

/// For a combo that goes off in the bonus phase at the end of a level. Both refuse `None`.
int GetCoinsByComboType(const IRewardOptions& options, ComboType comboType);
int GetStarMultiplierByLevelDifficulty(const IRewardOptions& options, LevelDifficulty value);

}  // namespace calverin
