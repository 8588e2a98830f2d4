// Matched elements, sorted into their matches.
#pragma once

#include <vector>

#include "match3/model/entities_fwd.h"
#include "match3/model/position.h"

namespace calverin {

struct MatchGroup {
    unsigned matchId = 0;
    std::vector<GameEntity*> members;
};

/// The matches in order of first appearance. Every element has `Matched`.
std::vector<MatchGroup> GroupByMatch(const std::vector<GameEntity*>& elements);
std::vector<Position> CellsOf(const std::vector<GameEntity*>& elements);

}  // namespace calverin
