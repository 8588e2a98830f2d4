/*
 * Reads the field into a grid of scored cells, then tries each tap and each swap of neighbours
 * against that grid. A trial swap exchanges two colours in the grid and puts them back, so the
 * contexts stay as they were. The moves come out in reading order; ranking sorts them by score,
 * while the choice by skill takes the best, a random one or the first in order. Playing a move
 * turns its cells into screen points and hands them to the pointer. A survey describes one moment
 * of the board, so each ranking or choice builds a new one.
 */
#include "game_harness/board_bot.h"

#include <algorithm>

#include "core/models/model_list.h"
#include "match3/model/level/goal.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "presentation/scene/camera/camera_behaviour.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// What a hit is worth, against 1 for a crystal that no goal wants.
constexpr float kGoalWorth = 10;
// Counted for an obstacle that no goal wants and again for a cover, so such an obstacle under a
// cover is worth 3 + 3 = 6 to a match beside it.
constexpr float kObstacleWorth = 3;
// Added once for each wanted key above the cell: with two such keys in the column, the cells under
// both get 12.
constexpr float kUnderKeyWorth = 6;
/// A low match stirs up more of the board.
constexpr float kRowWorth = 0.05f;
/// For each crystal of a match beyond the third, which makes a combo.
constexpr float kComboWorth = 8;
/// A combo keeps, so spending one has a price.
constexpr float kComboPrice = 6;
// A flat score for swapping two combos. It stands in for `ScoreCombo`, so neither the price of a
// combo nor the cells around it enter into it.
constexpr float kSuperComboWorth = 60;

constexpr Position kSides[]{Position::right(), Position::down(), Position::left(), Position::up()};

/// What a match or a combo brings.
struct Gain {
    float score = 0;
    bool servesGoal = false;
};

/// The board as the bot judges it, read once for all moves.
class BoardSurvey {
public:
    explicit BoardSurvey(const Contexts& contexts);

    std::vector<BotMove> FindMoves();

private:
    struct Cell {
        // Borrowed from the game context and may be null, so a survey holds good only until the
        // board changes.
        const GameEntity* element = nullptr;
        /// `None` for what cannot be matched.
        ElementColor color = ElementColor::None;
        bool isSwappable = false;
        /// Of a hit on the cell, apart from a crystal in it.
        float worth = 0;
        /// Of a match beside it.
        float neighborWorth = 0;
        /// Whether a hit on the cell, or a match beside it, takes what a goal wants, as a newcomer sees it.
        bool isGoal = false;
        bool isGoalNeighbor = false;
    };

    // Has to be asked before `At` for any cell reached by a step, because `At` does not check its
    // argument.
    bool Contains(Position cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    // Rows lie one after another: on a field 9 wide, cell (2, 3) is at index 3 * 9 + 2 = 29.
    Cell& At(Position cell) { return _cells[cell.y * _size.x + cell.x]; }
    bool IsWanted(ElementType type, ElementColor color = ElementColor::None) const;
    void Read(Position position);

    std::optional<BotMove> ScoreSwap(Position source, Position target);
    std::optional<Gain> ScoreMatch(Position centre);
    float ScoreCombo(const GameEntity& combo, Position centre, ElementColor partnerColor);
    float ScoreHit(Position position);

    const GameContext& _game;
    const StateContext& _state;
    // Must stay declared before `_cells`, whose length is computed from it, since members are
    // initialised in order of declaration.
    Position _size;
    // In reading order, which `FindMoves` passes on to its result.
    std::vector<Position> _positions;
    std::vector<Cell> _cells;
};

// `_cells` has its full length before the first `Read`, because reading a key also writes to the
// cells below it, which have not been read yet.
BoardSurvey::BoardSurvey(const Contexts& contexts)
    : _game(contexts.game), _state(contexts.state), _size(GetFieldSize(_game)), _cells(_size.x * _size.y) {
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            _positions.push_back({x, y});
            Read({x, y});
        }
    }
}

// Completed goals count for nothing. A goal without a colour accepts any colour, while a goal with
// one needs an exact match, so asking with the default `None` does not find a goal for, say, red
// crystals.
bool BoardSurvey::IsWanted(ElementType type, ElementColor color) const {
    for (const Ref<IGoal>& goal : *_state.goals().current) {
        const auto ofElement = TryAs<IElementGoal>(goal);
        const auto ofColor = TryAs<IColorElementGoal>(goal);
        if (!goal->isCompleted() && ofElement && ofElement->elementType() == type &&
            (!ofColor || ofColor->color() == color)) {
            return true;
        }
    }
    return false;
}

// Fills in one cell and, for a wanted key, adds to the cells below it. Those are read later, so
// `worth` and `isGoal` may already hold something here and have to be added to, not assigned.
void BoardSurvey::Read(Position position) {
    Cell& cell = At(position);
    cell.element = GetMainLayerElementAtPos(_game, position);
    cell.isSwappable = IsSwappableElement(_game, cell.element);
    // The order of the tests counts: the element may be null, and it is dereferenced only after
    // `IsValidForMatch` has accepted it. A cell that fails any of them keeps `None` and so breaks
    // a line.
    if (IsValidForMatch(cell.element) && cell.element->hasColor() && !HasMatchLockBlockElementAt(_game, position)) {
        cell.color = cell.element->color().value;
    }

    // A match below a key brings it down, so to a newcomer that is where the key's goal is collected.
    const ElementType type = cell.element ? GetElementType(*cell.element) : ElementType::None;
    // A key that no goal wants falls through to the next branch and counts as a plain obstacle.
    if (type == ElementType::Key && IsWanted(type)) {
        for (Position below = position + Position::down(); Contains(below); ++below.y) {
            At(below).worth += kUnderKeyWorth;
            At(below).isGoal = true;
        }
    } else if (cell.element && type != ElementType::Crystal && type != ElementType::Combo) {
        cell.isGoalNeighbor = IsWanted(type);
        cell.neighborWorth = cell.isGoalNeighbor ? kGoalWorth : kObstacleWorth;
    }
    // A cover adds to whatever lies under it: over a wanted obstacle the two make 10 + 3 = 13.
    if (GetCoverElementAtPos(_game, position)) {
        cell.neighborWorth += kObstacleWorth;
    }
    // A direct hit takes what a match beside the cell would take, on top of what keys above have
    // added: a wanted obstacle below a wanted key has 6 + 10 = 16.
    cell.worth += cell.neighborWorth;

    const std::vector<GameEntity*> substrate = GetSubstrateElementsAtPos(_game, position);
    const auto lies = [&substrate](ElementType kind) {
        return std::any_of(substrate.begin(), substrate.end(),
                           [kind](const GameEntity* part) { return GetElementType(*part) == kind; });
    };
    // A statuette counts only through the glass on its cell; where there is no glass, it adds
    // nothing.
    if (lies(ElementType::Glass)) {
        const bool isWanted =
            IsWanted(ElementType::Glass) || (lies(ElementType::Statuette) && IsWanted(ElementType::Statuette));
        // Keeps the mark that a key above may have set.
        cell.isGoal |= isWanted;
        cell.worth += isWanted ? kGoalWorth : 1;
    }
}

// Looks only right and down from each cell, so a pair of neighbours is tried once, with the left
// or upper cell as the source. A tap on a cell comes before its swaps. `ChooseTopDownMove` depends
// on this order.
std::vector<BotMove> BoardSurvey::FindMoves() {
    std::vector<BotMove> moves;
    for (const Position source : _positions) {
        const GameEntity* element = At(source).element;
        if (IsSelectableElement(_game, element) && element->isComboTouchActivatable()) {
            moves.push_back({.source = source,
                             .target = source,
                             .score = ScoreCombo(*element, source, ElementColor::None),
                             .firesCombo = true});
        }
        for (const Position target : {source + Position::right(), source + Position::down()}) {
            if (const std::optional<BotMove> move = ScoreSwap(source, target)) {
                moves.push_back(*move);
            }
        }
    }
    return moves;
}

// Gives nothing both for a swap that is barred and for one that neither lines up crystals nor sets
// off a combo. Hence each move returned has `isMatch`, `firesCombo` or both.
std::optional<BotMove> BoardSurvey::ScoreSwap(Position source, Position target) {
    // `Contains` comes first because the target may lie past the right or bottom edge, where `At`
    // would read outside the grid.
    if (!Contains(target) || !At(source).isSwappable || !At(target).isSwappable ||
        HasBarrierAt(_game, target, source.y == target.y ? Axis2D::Horizontal : Axis2D::Vertical)) {
        return std::nullopt;
    }
    if (IsComboElement(*At(source).element) && IsComboElement(*At(target).element)) {
        return BotMove{.source = source, .target = target, .score = kSuperComboWorth, .firesCombo = true};
    }
    std::optional<BotMove> move;
    // Only the colours change places, which is all that `ScoreMatch` needs to see the lines after
    // the swap; elements and worths stay with their cells. No path may leave the function before
    // the colours are swapped back, or later moves would be scored on a changed board.
    std::swap(At(source).color, At(target).color);
    for (const auto& [from, to] : {std::pair(source, target), std::pair(target, source)}) {
        const GameEntity& moved = *At(from).element;
        // The colours have changed places by now, so the cell that the piece left holds its
        // partner's colour. For a prism swapped with a red crystal, this reads red.
        const ElementColor partnerColor = At(from).color;
        // A rainbow combo needs a partner with a colour; the other combos go off with whatever
        // they are swapped with.
        const bool goesOff = moved.isRainbowCombo() ? partnerColor != ElementColor::None : IsComboElement(moved);
        if (goesOff) {
            // The first end that achieves something creates the move and the second adds to it, so
            // a swap that fires a combo at one end and makes a match at the other has both scores
            // and both flags.
            move = move.value_or(BotMove{source, target});
            move->score += ScoreCombo(moved, to, partnerColor);
            move->firesCombo = true;
        } else if (const std::optional<Gain> gain = ScoreMatch(to)) {
            move = move.value_or(BotMove{source, target});
            move->score += gain->score;
            move->isMatch = true;
            move->servesGoal |= gain->servesGoal;
        }
    }
    std::swap(At(source).color, At(target).color);
    return move;
}

// Follows the centre's colour both ways along each axis. It sees lines through `centre` alone, so
// `ScoreSwap` calls it for each end of the swap.
std::optional<Gain> BoardSurvey::ScoreMatch(Position centre) {
    const ElementColor color = At(centre).color;
    if (color == ElementColor::None) {
        return std::nullopt;
    }
    // The centre is entered once and shared by both axes: a line of three across and one of three
    // down give 1 + 2 + 2 = 5 cells.
    std::vector<Position> matched{centre};
    for (const Position axis : {Position::right(), Position::down()}) {
        std::vector<Position> line;
        for (const Position step : {axis, Position::zero() - axis}) {
            for (Position next = centre + step; Contains(next) && At(next).color == color; next = next + step) {
                line.push_back(next);
            }
        }
        // `line` leaves out the centre, so two cells make a match of three. A single neighbour is
        // dropped and does not lengthen the match on the other axis.
        if (line.size() >= 2) {
            matched.insert(matched.end(), line.begin(), line.end());
        }
    }
    if (matched.size() < 3) {
        return std::nullopt;
    }
    // Four cells bring 8 and five bring 16, before the hits. The check above also keeps the
    // unsigned subtraction from wrapping.
    Gain gain{.score = kComboWorth * (matched.size() - 3)};
    for (const Position position : matched) {
        gain.score += ScoreHit(position);
        gain.servesGoal |= At(position).isGoal || IsWanted(ElementType::Crystal, color);
        // Sides are counted per matched cell, so an obstacle in the inner corner of an L touches
        // two of them and is added twice.
        for (const Position side : kSides) {
            if (Contains(position + side)) {
                gain.score += At(position + side).neighborWorth;
                gain.servesGoal |= At(position + side).isGoalNeighbor;
            }
        }
    }
    return gain;
}

// Sums the hits on all cells in reach, less the price. A line combo that takes eight plain
// crystals in row 2 has 8 * 1.1 - 6 = 2.8, besides what its own cell adds. Other combos in reach
// are not followed further.
float BoardSurvey::ScoreCombo(const GameEntity& combo, Position centre, ElementColor partnerColor) {
    const auto reaches = [&](Position cell) {
        if (combo.isRainbowCombo()) {
            // Without the test for `None`, a rainbow combo with no partner would reach every cell
            // that cannot be matched.
            return partnerColor != ElementColor::None && At(cell).color == partnerColor;
        }
        if (combo.hasLineCombo()) {
            // A horizontal effect sweeps the row, so it is `y` that has to agree.
            return combo.lineCombo().effectAxis == Axis2D::Horizontal ? cell.y == centre.y : cell.x == centre.x;
        }
        return IsInsideRoughCircle(cell, centre, ToValue(combo.isBombCombo() ? HitRadius::Bomb : HitRadius::Dynamite));
    };
    float score = -kComboPrice;
    for (const Position cell : _positions) {
        score += reaches(cell) ? ScoreHit(cell) : 0;
    }
    return score;
}

// A wanted crystal in row 4 of a cell with no other worth gives 10 + 0.05 * 4 = 10.2.
float BoardSurvey::ScoreHit(Position position) {
    const Cell& cell = At(position);
    const float crystal = cell.color == ElementColor::None             ? 0
                          : IsWanted(ElementType::Crystal, cell.color) ? kGoalWorth
                                                                       : 1;
    return cell.worth + crystal + kRowWorth * position.y;
}

}  // namespace

bool IsBoardWaitingForMove(const Contexts& contexts) {
    // The field is idle before a belt starts, since the belt waits for that, yet its start request keeps the field's
    // input closed: the board waits only where a gesture is taken, behind the locks that the input systems ask.
    const auto isInputLock = [conveyorStart =
                                  ActionTypeMatcher(ActionType::ConveyorActivate)](const StateEntity& entity) {
        return HasAnyImplComponent(entity, IFieldInputLock) || conveyorStart.Matches(entity);
    };
    return IsPlayingState(contexts.state) && contexts.game.isFieldIdle() && contexts.state.hasAvailablePlayerAction() &&
           !contexts.state.GetEntities().Any(isInputLock);
}

std::vector<BotMove> RankMoves(const Contexts& contexts) {
    std::vector<BotMove> moves = BoardSurvey(contexts).FindMoves();
    // Equal scores stay in reading order, so the same board gives the same ranking.
    std::stable_sort(moves.begin(), moves.end(), [](const BotMove& a, const BotMove& b) { return a.score > b.score; });
    return moves;
}

namespace {

/// `moves` as `FindMoves` gives them, in reading order.
std::optional<BotMove> ChooseTopDownMove(const GameContext& game, const std::vector<BotMove>& moves) {
    const Position size = GetFieldSize(game);
    const auto readingIndex = [&size](Position cell) { return cell.y * size.x + cell.x; };
    const auto isCombo = [&game](Position cell) {
        const GameEntity* element = GetMainLayerElementAtPos(game, cell);
        return element && IsComboElement(*element);
    };
    // Where the combo that the move sets off lies, and then a tap before a swap.
    const auto comboOrder = [&](const BotMove& move) {
        // When two combos are swapped, the source counts, which is the earlier in reading order.
        // On a field 9 wide, a prism at (3, 1) swapped with a crystal at (2, 1) counts as 1 * 9 +
        // 3 = 12, the prism's own place.
        const int combo = isCombo(move.source) ? readingIndex(move.source) : readingIndex(move.target);
        return std::pair(combo, move.isTap() ? 0 : 1);
    };
    const BotMove* chosen = nullptr;
    for (const BotMove& move : moves) {
        // The strict comparison keeps the earlier of two equal moves, so the order of `moves`
        // decides between swaps of the same combo.
        if (move.firesCombo && (!chosen || comboOrder(move) < comboOrder(*chosen))) {
            chosen = &move;
        }
    }
    if (!chosen) {
        const auto match = std::find_if(moves.begin(), moves.end(), [](const BotMove& m) { return m.isMatch; });
        chosen = match != moves.end() ? &*match : nullptr;
    }
    return chosen ? std::optional(*chosen) : std::nullopt;
}

}  // namespace

std::optional<BotMove> ChooseMove(const Contexts& contexts, BotSkill skill, IRandomGenerator& chance) {
    if (skill == BotSkill::TopDown) {
        // Takes the moves unsorted, because after ranking the first match would be the best one,
        // not the topmost.
        return ChooseTopDownMove(contexts.game, BoardSurvey(contexts).FindMoves());
    }
    std::vector<BotMove> moves = RankMoves(contexts);
    if (moves.empty() || skill == BotSkill::Expert) {
        return moves.empty() ? std::nullopt : std::optional(moves.front());
    }
    // A newcomer looks for a line of crystals, and sets off a combo only when nothing else moves.
    for (const auto wanted : {&BotMove::servesGoal, &BotMove::isMatch}) {
        // The first pass keeps matches that serve a goal and the second any match, so the wider
        // choice opens only when the narrower is empty.
        std::vector<BotMove> seen;
        std::copy_if(moves.begin(), moves.end(), std::back_inserter(seen), [&](const BotMove& m) { return m.*wanted; });
        if (!seen.empty()) {
            return chance.GetRandom(seen);
        }
    }
    // Not empty, thanks to the return above. With no match among them, all these moves set off
    // combos.
    return chance.GetRandom(moves);
}

std::optional<BotMove> BoardBot::PlayBestMove() {
    // A board that is not waiting gives an empty list and so takes the same way out as one without
    // moves: no gesture is made.
    const std::vector<BotMove> moves = IsBoardWaitingForMove(_contexts) ? RankMoves(_contexts) : std::vector<BotMove>();
    if (moves.empty()) {
        return std::nullopt;
    }
    Play(moves.front());
    return moves.front();
}

// Does not ask whether the board is waiting; `PlayBestMove` does that before it calls here.
void BoardBot::Play(const BotMove& move) {
    if (move.isTap()) {
        _pointer.click(ScreenPointOf(move.source));
        _pointer.click(ScreenPointOf(move.source));
    } else {
        _pointer.drag(ScreenPointOf(move.source), ScreenPointOf(move.target));
    }
}

// Goes from the cell to a point in the field's view, and from there through the game camera to the
// screen.
Vec2 BoardBot::ScreenPointOf(Position cell) const {
    return _view.gameCamera()->WorldToScreenPoint(_view.fieldView()->FieldPointToView(cell));
}

}  // namespace calverin
