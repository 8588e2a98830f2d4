/*
 * Turns matches of four or more cells into combo elements. Once members of a match are collected,
 * the system gathers the whole match, reads a combo type from its cells, picks a free cell and
 * creates the combo there. The combo keeps the ids of the members, and they carry its type until
 * Cleanup. A swap marker on a member decides the cell first, so the markers are removed by a
 * separate system that is added after this one.
 */
#include "match3/rules/match/match_combo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/format.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/entity_factory.h"
#include "match3/rules/match/match_groups.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// Factors just below 1 that shorten an offset on the favoured side or axis, so that it ranks as
// slightly nearer the centre.
constexpr float SIGN_PRIORITY_MODIFIER = 0.99F;
constexpr float AXIS_PRIORITY_MODIFIER = 0.999F;

using MatchCells = std::vector<Position>;

// The cell counts itself, so the result for a member of a straight line of five is 5.
int CountSharing(const MatchCells& cells, Position cell, int Position::*coordinate) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [&](Position other) { return other.*coordinate == cell.*coordinate; }));
}

ComboType ComboTypeOfShape(const MatchCells& cells) {
    // Only five cells need a look at the shape: a straight line gives Rainbow, a bent one Bomb.
    // Four give Line and six or more Dynamite. An empty list ends in None before cells[0] is read.
    if (cells.size() != 5) {
        return cells.size() < 4 ? ComboType::None : cells.size() == 4 ? ComboType::Line : ComboType::Dynamite;
    }
    const bool isStraight =
        CountSharing(cells, cells[0], &Position::x) == 5 || CountSharing(cells, cells[0], &Position::y) == 5;
    return isStraight ? ComboType::Rainbow : ComboType::Bomb;
}

/// Where a column of three meets a row of three.
std::optional<Position> FindCrossing(const MatchCells& cells) {
    // In (1,0), (1,1), (1,2), (2,2), (3,2) the crossing is (1,2): three cells share x = 1 and
    // three share y = 2.
    const auto crossing = std::find_if(cells.begin(), cells.end(), [&](Position cell) {
        return CountSharing(cells, cell, &Position::x) == 3 && CountSharing(cells, cell, &Position::y) == 3;
    });
    return crossing != cells.end() ? std::optional(*crossing) : std::nullopt;
}

class MatchComboSystem final : public GroupReactiveSystem<GameEntity> {
public:
    explicit MatchComboSystem(const LevelScope& level)
        : GroupReactiveSystem(level.game, AllOf(GameMatcher::Matched, GameMatcher::Collected)),
          _game(level.game),
          _entityFactory(level.entityFactory),
          _random(level.random),
          _matched(_game.GetGroup(AllOf(GameMatcher::Matched, GameMatcher::Position))),
          _comboMembers(_game.GetGroup(GameMatcher::MatchedCombo)) {}

    void Cleanup() override {
        for (GameEntity& member : _comboMembers) {
            member.RemoveMatchedCombo();
        }
    }

private:
    struct PositionWithPriority {
        Position pos;
        float inversePriority;
    };

    // The collected elements only show which matches to handle. If one of four members survives
    // its hit, three arrive here, but the match is rebuilt from the Matched group with four and
    // still gives a Line.
    void DoExecute(const GameEntities& collected) override {
        for (MatchGroup& match : GroupByMatch(collected.ToVector())) {
            // The shape also counts the members that survived their hit.
            match.members = _matched.entities().ToVector();
            std::erase_if(match.members,
                          [&](const GameEntity* element) { return element->matched().matchId != match.matchId; });
            MakeCombo(match);
        }
    }

    void MakeCombo(const MatchGroup& match) {
        const MatchCells cells = CellsOf(match.members);
        const ComboType type = ComboTypeOfShape(cells);
        // No type or no free cell means no combo, and the members then get no MatchedCombo either.
        const std::optional<Position> cell = type != ComboType::None ? ChooseCell(match, cells, type) : std::nullopt;
        if (!cell) {
            return;
        }
        // Two cells with the same x form a column, so the line combo is horizontal, and the other
        // way round. A type other than None guarantees at least four cells, so both indexes exist.
        const Axis2D acrossTheLine = cells[0].x == cells[1].x ? Axis2D::Horizontal : Axis2D::Vertical;
        GameEntity& combo = type == ComboType::Line ? _entityFactory.CreateLineCombo(acrossTheLine)
                                                    : _entityFactory.CreateRandomCombo(_random, type);
        combo.AddPosition(*cell);
        combo.setUpdateViewPosition(true);

        std::vector<int> elementIds;
        for (GameEntity* member : match.members) {
            elementIds.push_back(GetId(*member));
            member->ReplaceMatchedCombo(type);
        }
        combo.AddComboMatch(std::move(elementIds));
    }

    // Tries the swapped member, then the crossing of a bomb, then the cells from the centre
    // outwards. With several swap markers the last member in the list counts; if its cell is
    // taken, the other markers are not tried.
    std::optional<Position> ChooseCell(const MatchGroup& match, const MatchCells& cells, ComboType type) {
        const auto swapped =
            std::find_if(match.members.rbegin(), match.members.rend(), std::mem_fn(&GameEntity::isSwapComboMarker));
        if (swapped != match.members.rend() && IsAvailable((*swapped)->position().value)) {
            return (*swapped)->position().value;
        }
        if (type == ComboType::Bomb) {
            const std::optional<Position> crossing = FindCrossing(cells);
            if (!crossing) {
                // The search goes on after this warning, and the ranking by centre picks the cell.
                LogWarn(Concat("Preferred position was not found for combination ", match.matchId,
                               ", there are lines with less than 3 elements! o_O"));
            } else if (IsAvailable(*crossing)) {
                return crossing;
            }
        }
        for (const PositionWithPriority& candidate : RankByCenter(cells)) {
            if (IsAvailable(candidate.pos)) {
                return candidate.pos;
            }
        }
        return std::nullopt;
    }

    /// Nearest the centre first; two draws tilt the distances just enough to break ties.
    std::vector<PositionWithPriority> RankByCenter(const MatchCells& cells) {
        Vec2 center{};
        for (const Position cell : cells) {
            center += ToVector(cell);
        }
        center /= static_cast<float>(cells.size());
        // Random draws for the cell are made only when neither the swap nor a crossing has settled
        // it.
        const bool favorsPositive = _random.NextFlag();
        const bool favorsHorizontal = _random.NextFlag();
        // Take four cells at distance 1 around the centre, with positive and horizontal favoured:
        // right weighs 0.98901, positive y 0.99, left 0.999 and negative y 1, so no two tie. In a
        // row x = 0 to 3 the centre is 1.5, and x = 2 beats x = 1.
        const auto weigh = [&](float offset, bool isFavoredAxis) {
            const bool isFavoredSide = favorsPositive ? offset > 0 : offset < 0;
            return offset * (isFavoredSide ? SIGN_PRIORITY_MODIFIER : 1) * (isFavoredAxis ? AXIS_PRIORITY_MODIFIER : 1);
        };

        std::vector<PositionWithPriority> ranked;
        for (const Position cell : cells) {
            const Vec2 offset = ToVector(cell) - center;
            const float dx = weigh(offset.x, favorsHorizontal);
            const float dy = weigh(offset.y, !favorsHorizontal);
            ranked.push_back({cell, std::sqrt(dx * dx + dy * dy)});
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.inversePriority < b.inversePriority; });
        return ranked;
    }

    // Collected and destroyed elements are ignored, so the cells that the match is clearing can
    // take the combo.
    bool IsAvailable(Position cell) const {
        return IsPositionAvailable(_game, cell,
                                   ElementQueryParams::IgnoreCollected | ElementQueryParams::IgnoreDestroyed);
    }

    GameContext& _game;
    EntityFactory& _entityFactory;
    IRandomGenerator& _random;
    GameGroup _matched;
    GameGroup _comboMembers;
};

// A marker outlives the swap intent, since it is removed only when the element has no intent left.
class SwapMarkerRemoveSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit SwapMarkerRemoveSystem(const LevelScope& level)
        : EntityReactiveSystem(level.game, AllOf(GameMatcher::SwapComboMarker).NoneOf(GameMatcher::SwapIntent)) {}

private:
    void React(GameEntity& element) override { element.setSwapComboMarker(false); }
};

}  // namespace

MatchComboFeature::MatchComboFeature(const SystemSource& systems) {
    // This system goes first because ChooseCell reads the markers that the next one clears.
    Add(systems.Create<MatchComboSystem>());
    Add(systems.Create<SwapMarkerRemoveSystem>());
}

}  // namespace calverin
