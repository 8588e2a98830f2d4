// Where gravity can take an element, as the board stands now.
#pragma once

#include <optional>

#include "match3/model/components/game_components.h"
#include "match3/model/entities_fwd.h"

namespace calverin {

/// A chain or a web: nothing falls out of the cell or into it.
bool IsFallBlocked(const GameContext& game, Position cell);

/// The next step from a cell: down or through its portal, else a slide to the left, else one to the right.
std::optional<FallingPathComponent> FindFallStep(const GameContext& game, Position from);

/// Where a new element can enter the column at once.
std::optional<Position> FindFreeEntryCell(const GameContext& game, int x);

}  // namespace calverin
