/*
 * Buckets matched elements by the match id they carry and reads off their cells, for the systems
 * that hit whole matches.
 */
#include "match3/rules/match/match_groups.h"

#include <algorithm>

#include "match3/model/entities.h"

namespace calverin {

std::vector<MatchGroup> GroupByMatch(const std::vector<GameEntity*>& elements) {
    std::vector<MatchGroup> groups;
    for (GameEntity* element : elements) {
        const unsigned matchId = element->matched().matchId;
        // Ids need not be adjacent: elements with ids 4, 7, 4 give two groups, the first and third
        // element, then the second.
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&](const MatchGroup& other) { return other.matchId == matchId; });
        if (group == groups.end()) {
            groups.push_back({matchId, {element}});
        } else {
            group->members.push_back(element);
        }
    }
    return groups;
}

// One cell for each element in the same order, so repeated elements give repeated cells.
std::vector<Position> CellsOf(const std::vector<GameEntity*>& elements) {
    std::vector<Position> cells;
    cells.reserve(elements.size());
    for (const GameEntity* element : elements) {
        cells.push_back(element->position().value);
    }
    return cells;
}

}  // namespace calverin
