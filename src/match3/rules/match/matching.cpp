/*
 * Turns match demands into groups of elements that share a match id, then into hits on those
 * elements and their neighbours. Serving a demand scans both axes through its cell, follows each
 * crossing line, and stamps what it gathered with a fresh id. Later systems rebuild the groups
 * from that id through `GroupByMatch`. An element still under `HitMatchedGridLocked` has its
 * demand remembered in `RestoreMatchDemand` and raised again once the lock is gone. The initial
 * match counter has to exist before the first match is marked.
 */
#include "match3/rules/match/matching.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/match/match_groups.h"
#include "support/collections/lists.h"

namespace calverin {
namespace {

constexpr std::size_t kShortestLine = 3;

// Each removal takes the element out of the very group being walked.
void RemoveMatches(const GameGroup& matched) {
    for (GameEntity& element : matched) {
        element.RemoveMatched();
    }
}

}  // namespace

MatchByColorSystem::MatchByColorSystem(const LevelScope& level, bool auxillary)
    : _game(level.game),
      _auxillary(auxillary),
      _demands(_game.GetGroup(Demands(auxillary))),
      _matched(_game.GetGroup(GameMatcher::Matched)) {}

void MatchByColorSystem::Initialize() {
    if (GameEntity* gameData = _game.gameDataEntity(); gameData && !gameData->hasMatchId()) {
        gameData->AddMatchId(0U);
    }
}

// Taken cells last for the whole run, while members and probes start afresh with each demand. A
// later demand inside a finished match therefore finds its own cell taken and makes no second
// match.
void MatchByColorSystem::Execute() {
    _takenCells.clear();
    for (GameEntity& demand : _demands) {
        Serve(demand);
    }
}

void MatchByColorSystem::Cleanup() {
    RemoveMatches(_matched);
}

ecs::Matcher<GameEntity> MatchByColorSystem::Elements() {
    return AllOf(GameMatcher::Matchable, GameMatcher::Color, GameMatcher::FieldElement, GameMatcher::Position)
        .NoneOf(GameMatcher::MatchLocked, GameMatcher::Destroyed);
}

// `Collected` bars an element from demanding a match, but not from being part of a line. The
// ordinary instance also receives trial demands, which `Serve` clears and reports.
ecs::Matcher<GameEntity> MatchByColorSystem::Demands(bool auxillary) {
    const auto demands = Elements().AllOf(GameMatcher::MatchDemand).NoneOf(GameMatcher::Collected);
    return auxillary ? demands.AllOf(GameMatcher::AuxMatchDemand) : demands;
}

void MatchByColorSystem::Serve(GameEntity& demand) {
    // Cleared before the search, so a demand is used up even when no line is found.
    demand.setMatchDemand(false);
    if (demand.isHitMatchedGridLocked()) {
        demand.setRestoreMatchDemand(true);
    }
    if (demand.isAuxMatchDemand()) {
        demand.setAuxMatchDemand(false);
        if (!_auxillary) {
            LogWarn(Concat("Some auxillary match demands were not resolved. Element: ", demand), "Execute");
            return;
        }
    }
    _members.clear();
    _probes.clear();
    ScanLine(demand.position().value, Axis2D::Horizontal);
    ScanLine(demand.position().value, Axis2D::Vertical);
    // If the horizontal scan found a line, the demand's cell is taken by now and the vertical scan
    // returns at once; the crossing line was already followed from inside the first scan.
    if (!_members.empty()) {
        MarkMatch();
    }
}

void MatchByColorSystem::MarkMatch() {
    // The match gets the value from before the increment: with the counter at 0, this match is 0
    // and the next is 1.
    const unsigned matchId = Require(_game.gameDataEntity(), "gameData")->matchIdInPlace().value++;
    // One member with a postponed demand postpones all of them, so the whole match is searched for
    // again later.
    const bool isPostponed =
        std::any_of(_members.begin(), _members.end(), std::mem_fn(&GameEntity::isRestoreMatchDemand));
    for (GameEntity* member : _members) {
        member->ReplaceMatched(matchId);
        member->setRestoreMatchDemand(isPostponed);
    }
}

// For an L of five with the demand at its corner, the horizontal line gives three. The corner is
// added first and its vertical scan adds the two others before the horizontal loop goes on. Lines
// of one or two add nothing, though their probes stay recorded.
void MatchByColorSystem::ScanLine(Position cell, Axis2D axis) {
    GameEntity* start = ElementAt(cell);
    if (!start || Contains(_probes, Probe{cell, axis})) {
        return;
    }
    const std::vector<GameEntity*> line = CollectLine(*start, axis);
    if (line.size() < kShortestLine) {
        return;
    }
    for (GameEntity* element : line) {
        // The element where two lines cross is in both; skipping known members keeps it single and
        // ends the recursion.
        if (!Contains(_members, element)) {
            _members.push_back(element);
            ScanLine(element->position().value, Opposite(axis));
            // Must come after the crossing scan: `ElementAt` returns null for a taken cell, so
            // that scan would stop at its own start.
            _takenCells.push_back(element->position().value);
        }
    }
}

std::vector<GameEntity*> MatchByColorSystem::CollectLine(GameEntity& start, Axis2D axis) {
    const Position step = axis == Axis2D::Horizontal ? Position::right() : Position::up();
    std::vector<GameEntity*> line{&start};
    // A null end stays null, so a side that has stopped remains stopped while the other grows.
    const auto extend = [&](GameEntity* end, Position direction) {
        GameEntity* next = end ? ProbeCell(end->position().value + direction, axis, start.color().value) : nullptr;
        if (next) {
            line.push_back(next);
        }
        return next;
    };
    // In a row red, red, red, blue with the start at index 1, the first round adds indices 2 and
    // 0. The second meets blue and the border, both ends become null, and the line has three.
    for (GameEntity *front = &start, *back = &start; front || back;) {
        front = extend(front, step);
        back = extend(back, Position::zero() - step);
    }
    return line;
}

GameEntity* MatchByColorSystem::ProbeCell(Position cell, Axis2D axis, ElementColor color) {
    if (Contains(_probes, Probe{cell, axis})) {
        return nullptr;
    }
    // Recorded even when the cell is empty or of another colour. Within one demand each line has
    // the same colour, so a second look along this axis could not end differently.
    _probes.emplace_back(cell, axis);
    GameEntity* element = ElementAt(cell);
    return element && element->color().value == color ? element : nullptr;
}

GameEntity* MatchByColorSystem::ElementAt(Position cell) const {
    if (Contains(_takenCells, cell)) {
        return nullptr;
    }
    return _game.GetEntitiesWithPosition(cell).Find(
        [this](const GameEntity& entity) { return _elements.Matches(entity); });
}

MatchedRemoveSystem::MatchedRemoveSystem(const LevelScope& level)
    : _matched(level.game.GetGroup(GameMatcher::Matched)) {}

void MatchedRemoveSystem::Execute() {
    RemoveMatches(_matched);
}

// Each element waits only for its own lock, so the members of one postponed match may get their
// demands back at different times.
RestoreMatchDemandSystem::RestoreMatchDemandSystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.game,
                             AllOf(GameMatcher::RestoreMatchDemand).NoneOf(GameMatcher::HitMatchedGridLocked)) {}

void RestoreMatchDemandSystem::DoExecute(GameEntity& element) {
    element.setRestoreMatchDemand(false);
    element.setMatchDemand(true);
}

HitMatchedSystem::HitMatchedSystem(const LevelScope& level)
    : GroupReactiveSystem(level.game,
                          AllOf(GameMatcher::Matched).NoneOf(GameMatcher::Collected, GameMatcher::Destroyed)),
      _game(level.game) {}

void HitMatchedSystem::DoExecute(const GameEntities& elements) {
    for (const auto& [matchId, members] : GroupByMatch(elements.ToVector())) {
        // A single locked member holds back the hits for its whole match.
        if (std::any_of(members.begin(), members.end(), std::mem_fn(&GameEntity::isHitMatchedGridLocked))) {
            continue;
        }
        for (const GameEntity* member : members) {
            TopDownHit(*member, _game, HitSourceType::Match);
        }
    }
}

HitMatchAdjacentSystem::HitMatchAdjacentSystem(const LevelScope& level)
    : _game(level.game),
      _hits(_game.GetGroup(AllOf(GameMatcher::TopDownHit, GameMatcher::Position).NoneOf(GameMatcher::Destroyed))) {}

// Starts from the hits, not from the matches, so only matched elements that were really struck
// spread to their neighbours. All are gathered first, so hits made by `HitAround` are not picked
// up in the same run.
void HitMatchAdjacentSystem::Execute() {
    std::vector<GameEntity*> struck;
    for (const GameEntity& hit : _hits) {
        GameEntity* element = GetMainLayerElementAtPos(_game, hit.position().value);
        if (element && element->hasMatched()) {
            struck.push_back(element);
        }
    }
    for (const MatchGroup& match : GroupByMatch(struck)) {
        HitAround(match.members);
    }
}

void HitMatchAdjacentSystem::HitAround(const std::vector<GameEntity*>& members) {
    // Starting with the members' own cells keeps a match from hitting itself. A straight line of
    // three reaches eight cells, two at the ends and six along the sides, each once. A neighbour
    // of two matches is hit for both.
    std::vector<Position> handled = CellsOf(members);
    for (const GameEntity* member : members) {
        for (const Position step : {Position::left(), Position::right(), Position::up(), Position::down()}) {
            const Position neighbor = member->position().value + step;
            if (!Contains(handled, neighbor)) {
                handled.push_back(neighbor);
                HitNeighbor(neighbor);
            }
        }
    }
}

void HitMatchAdjacentSystem::HitNeighbor(Position cell) {
    // A cover that lacks health or does not react is passed over, and the main element below is
    // tried instead.
    const GameEntity* cover = GetCoverElementAtPos(
        _game, cell, [](const GameEntity& entity) { return entity.hasHealth() && entity.isHitByMatchAdjacency(); });
    const GameEntity* target = cover ? cover : GetMainLayerElementAtPos(_game, cell);
    if (target && target->isHitByMatchAdjacency()) {
        TopDownHit(*target, _game, HitSourceType::MatchAdjacency);
    }
}

}  // namespace calverin
