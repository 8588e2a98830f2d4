/*
 * Works out where an element goes next, one step at a time, from the entities now on the board.
 * The way straight down, or through a portal, is tried first, and a diagonal slide only if that is
 * refused. Nothing is changed here, so a caller has to apply one step before it asks for the next.
 */
#include "match3/rules/gravity/fall_paths.h"

#include "match3/model/queries/board_queries.h"

namespace calverin {
namespace {

bool HasTopBarrier(const GameContext& game, Position cell) {
    return HasBarrierAt(game, cell, Axis2D::Vertical);
}

bool HasLeftBarrier(const GameContext& game, Position cell) {
    return HasBarrierAt(game, cell, Axis2D::Horizontal);
}

/// An element on its way out still fills its cell, and a portal's exit takes only what its entry sends.
bool CanFallInto(const GameContext& game, Position from, Position to) {
    const auto refuses = [from](const GameEntity& entity) {
        return (entity.isFieldElement() && entity.isMainLayer()) || entity.isCellFallBlock() ||
               (entity.hasPortal() && entity.portal().type == PortalType::Out &&
                entity.portal().targetPosition != from);
    };
    if (!IsValidPosition(game, to) || game.GetEntitiesWithPosition(to).Any(refuses) || IsPassablePosition(game, to)) {
        return false;
    }
    // Rows count downwards, so a target with a smaller `y` is a portal's exit higher up, and no
    // barrier applies. An exit in the same row answers to its left edge, a lower target to its top
    // edge.
    return from.y > to.y || !(from.y == to.y ? HasLeftBarrier(game, to) : HasTopBarrier(game, to));
}

/// Whether something will come straight down into the cell, which a slide must then leave to it.
bool CanBeFilledFromAbove(const GameContext& game, Position cell) {
    // The nearest thing above decides. For cell (2, 5) with (2, 4) empty, a crystal at (2, 3)
    // gives true, a crate there false, and a barrier on top of (2, 4) false. A column open up to
    // row 0 counts as filled.
    for (; cell.y >= 0; --cell.y) {
        bool hasFallable = false;
        for (const GameEntity& entity : game.GetEntitiesWithPosition(cell)) {
            const bool isMainElement = entity.isFieldElement() && entity.isMainLayer();
            if (entity.isCellFallBlock() || (isMainElement && !entity.isFallable())) {
                return false;
            }
            hasFallable |= isMainElement;
        }
        if (hasFallable || HasTopBarrier(game, cell)) {
            return hasFallable;
        }
    }
    return true;
}

FallingPathComponent StraightStep(const GameContext& game, Position from) {
    if (const GameEntity* portal = GetPortalAt(game, from); portal && portal->portal().type == PortalType::In) {
        return {.isPortal = true, .startPosition = from, .targetPosition = portal->portal().targetPosition};
    }
    Position below = from + Position::down();
    // Passable cells are skipped in a single step: from row 3, with row 4 passable, the target is
    // row 5. The target may lie off the board, which `CanFallInto` refuses.
    while (IsPassablePosition(game, below)) {
        ++below.y;
    }
    return {.startPosition = from, .targetPosition = below};
}

bool CanSlide(const GameContext& game, Position from, Position to) {
    // The last check is for a wall between the two columns in the starting row. From (3, 4) to (2,
    // 5) it looks at the left edge of (3, 4), and to (4, 5) at the left edge of (4, 4).
    return CanFallInto(game, from, to) && !CanBeFilledFromAbove(game, to) &&
           !HasLeftBarrier(game, {std::max(from.x, to.x), from.y});
}

}  // namespace

bool IsFallBlocked(const GameContext& game, Position cell) {
    return game.GetEntitiesWithPosition(cell).Any([](const GameEntity& entity) { return entity.isCellFallBlock(); });
}

std::optional<FallingPathComponent> FindFallStep(const GameContext& game, Position from) {
    if (const FallingPathComponent step = StraightStep(game, from); CanFallInto(game, from, step.targetPosition)) {
        return step;
    }
    // Left is tried before right, so an element that could slide either way goes left.
    for (const Position side : {Position::left(), Position::right()}) {
        if (const Position to = from + side + Position::down(); CanSlide(game, from, to)) {
            return FallingPathComponent{.startPosition = from, .targetPosition = to};
        }
    }
    return std::nullopt;
}

std::optional<Position> FindFreeEntryCell(const GameContext& game, int x) {
    const Position cell{x, GetEntryPositionY(game, x)};
    // A `y` of -1 means that the column has no entry, and must be ruled out before the cell is
    // looked up.
    return cell.y != -1 && IsPositionAvailable(game, cell) ? std::optional(cell) : std::nullopt;
}

}  // namespace calverin
