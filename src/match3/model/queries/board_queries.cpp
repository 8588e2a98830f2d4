/*
 * Answers questions about the board by looking through the entities at a position. The layer
 * lookups share `FindActiveInCell`, which skips destroyed and collected elements; those that call
 * `FindInCell` directly apply only their own test and can return such elements. Lookups for a
 * single entity give null when nothing fits. On top of these sit the rules for free cells, for the
 * entry and exit of a column, and for what may be selected or swapped. Only the last two functions
 * change the game.
 */
#include "match3/model/queries/board_queries.h"

namespace calverin {
namespace {

GameEntity* FindInCell(const GameContext& game, Position pos, auto test) {
    return game.GetEntitiesWithPosition(pos).Find(test);
}

GameEntity* FindActiveInCell(const GameContext& game, Position pos, GameMatcher component,
                             const ElementCheck& check = {}) {
    return FindInCell(game, pos, [&](const GameEntity& entity) {
        return entity.Has(component) && IsActiveFieldElement(entity) && (!check || check(entity));
    });
}

GameEntity* FindStructureInCell(const GameContext& game, Position pos, GameMatcher kind) {
    return GetFieldStructureLayerElementAtPos(game, pos, [kind](const GameEntity& entity) { return entity.Has(kind); });
}

// Only the `Out` end of a portal counts here; an `In` end does not.
bool IsImpassablePosition(const GameContext& game, Position pos) {
    return FindInCell(game, pos, [](const GameEntity& entity) {
        return entity.hasPortal() && entity.portal().type == PortalType::Out;
    });
}

bool IsInteractable(const GameContext& game, OptionalElement entity) {
    if (!entity || !entity->hasPosition() || entity->isCollected() || entity->isDestroyed()) {
        return false;
    }
    // The position exists by now, as the test above demanded it. When the cover found is the
    // entity itself, its own permission decides.
    const GameEntity* cover = GetCoverElementAtPos(game, entity->position().value);
    return !cover || cover->isPermitSelection();
}

bool BlocksItsCell(const GameEntity& entity, ElementQueryParams params) {
    // Space blocks whatever `params` says, and even when it is not a field element.
    if (entity.isSpace()) {
        return true;
    }
    if (!entity.isFieldElement()) {
        return false;
    }
    if (entity.isMainLayer()) {
        // A collected element still blocks without `IgnoreCollected`. One that is both collected
        // and destroyed stops blocking with either flag.
        return !(entity.isCollected() && HasFlag(params, ElementQueryParams::IgnoreCollected)) &&
               !(entity.isDestroyed() && HasFlag(params, ElementQueryParams::IgnoreDestroyed));
    }
    // `params` plays no part for covers; they block only with the fall-block mark.
    return entity.hasCoverLayer() && entity.isCellFallBlock();
}

}  // namespace

bool IsActiveFieldElement(const GameEntity& entity) {
    return entity.isFieldElement() && !entity.isDestroyed() && !entity.isCollected();
}

GameEntity* GetMainLayerElementAtPos(const GameContext& game, Position pos) {
    return FindActiveInCell(game, pos, GameMatcher::MainLayer);
}

GameEntity* GetCoverElementAtPos(const GameContext& game, Position pos, const ElementCheck& additionalChecks) {
    return FindActiveInCell(game, pos, GameMatcher::CoverLayer, additionalChecks);
}

GameEntity* GetSubstrateElementAtPos(const GameContext& game, Position pos, const ElementCheck& additionalChecks) {
    return FindActiveInCell(game, pos, GameMatcher::SubstrateLayer, additionalChecks);
}

GameEntity* GetFieldStructureLayerElementAtPos(const GameContext& game, Position pos,
                                               const ElementCheck& additionalChecks) {
    return FindActiveInCell(game, pos, GameMatcher::FieldStructureLayer, additionalChecks);
}

GameEntity* GetSpaceElementAtPos(const GameContext& game, Position pos) {
    return FindStructureInCell(game, pos, GameMatcher::Space);
}

GameEntity* GetConveyorAt(const GameContext& game, Position pos) {
    return FindStructureInCell(game, pos, GameMatcher::Conveyor);
}

GameEntity* GetConveyorElementAt(const GameContext& game, Position pos) {
    return FindStructureInCell(game, pos, GameMatcher::ConveyorCell);
}

GameEntity* GetConveyorPlateAt(const GameContext& game, Position pos) {
    return FindStructureInCell(game, pos, GameMatcher::ConveyorPlate);
}

GameEntity* GetHittableElementAtPos(const GameContext& game, Position pos) {
    GameEntity* cover = GetCoverElementAtPos(game, pos);
    // The cover goes first: the main element is returned only when no active cover lies in the
    // cell.
    return cover ? cover : GetMainLayerElementAtPos(game, pos);
}

std::vector<GameEntity*> GetSubstrateElementsAtPos(const GameContext& game, Position pos) {
    std::vector<GameEntity*> elements;
    // `GetSubstrateElementAtPos` stops at the first match; this gathers them all, since a cell can
    // hold several.
    for (GameEntity& entity : game.GetEntitiesWithPosition(pos)) {
        if (entity.hasSubstrateLayer() && IsActiveFieldElement(entity)) {
            elements.push_back(&entity);
        }
    }
    return elements;
}

bool HasMatchLockBlockElementAt(const GameContext& game, Position pos) {
    return FindActiveInCell(game, pos, GameMatcher::MatchLockBlock);
}

// Finds collected and destroyed elements as well, unlike `GetMainLayerElementAtPos`.
GameEntity* GetAnyMainLayerElementAtPos(const GameContext& game, Position pos) {
    return FindInCell(game, pos,
                      [](const GameEntity& entity) { return entity.isMainLayer() && entity.isFieldElement(); });
}

GameEntity* GetPortalAt(const GameContext& game, Position pos) {
    return FindInCell(game, pos, [](const GameEntity& entity) { return entity.hasPortal(); });
}

bool HasBarrierAt(const GameContext& game, Position pos, Axis2D blockAxis) {
    return FindInCell(game, pos, [blockAxis](const GameEntity& entity) {
        return entity.hasBarrier() && entity.barrier().blockAxis == blockAxis;
    });
}

// Ignores the destroyed and collected states, unlike `GetSpaceElementAtPos`.
bool IsSpaceInPosition(const GameContext& game, Position pos) {
    return FindInCell(game, pos,
                      [](const GameEntity& entity) { return entity.isSpace() && entity.isFieldStructureLayer(); });
}

bool IsPositionAvailable(const GameContext& game, Position pos, ElementQueryParams params) {
    bool hasBelt = false;
    bool hasPlate = false;
    for (const GameEntity& entity : game.GetEntitiesWithPosition(pos)) {
        if (BlocksItsCell(entity, params)) {
            return false;
        }
        hasBelt |= entity.hasConveyorCell();
        hasPlate |= entity.isConveyorPlate();
    }
    // Decided after the loop, as belt and plate can come in any order. A cell without entities is
    // available, a belt without a plate is not, and a belt with one is, if nothing blocks it.
    return !hasBelt || hasPlate;
}

bool IsPassablePosition(const GameContext& game, Position pos) {
    bool hasBelt = false;
    for (const GameEntity& entity : game.GetEntitiesWithPosition(pos)) {
        if (!entity.isFieldStructureLayer()) {
            continue;
        }
        // Space or a plate settles the answer at once: space is passable, a plate is not.
        // Otherwise only a belt makes the cell passable, so a plain cell gives false.
        if (entity.isSpace() || entity.isConveyorPlate()) {
            return entity.isSpace();
        }
        hasBelt |= entity.hasConveyorCell();
    }
    return hasBelt;
}

int GetEntryPositionY(const GameContext& game, int x) {
    if (!game.hasField()) {
        throw InvalidOperationException("Game context should have field.");
    }
    // Walks down from the top while cells are passable: with space at 0 and 1 and a plain cell at
    // 2 the result is 2. An `Out` portal in a cell ends the walk with -1 before that cell can be
    // the entry, and so does leaving the field or an `x` outside it.
    for (Position cell{x, 0}; IsValidPosition(game, cell) && !IsImpassablePosition(game, cell); ++cell.y) {
        if (!IsPassablePosition(game, cell)) {
            return cell.y;
        }
    }
    return -1;
}

bool IsExitPosition(const GameContext& game, Position pos) {
    if (!game.hasField()) {
        return false;
    }
    int lowest = game.field().height - 1;
    // Space at the bottom is skipped: with height 9 and space at 8 and 7, only the cell at 6 can
    // be an exit. A column of nothing but space ends at -1 and has none.
    while (lowest >= 0 && IsSpaceInPosition(game, {pos.x, lowest})) {
        --lowest;
    }
    if (lowest < 0 || pos.y != lowest) {
        return false;
    }
    // An `In` portal in the lowest cell rules the exit out; an `Out` portal does not.
    const GameEntity* portal = GetPortalAt(game, pos);
    return !portal || portal->portal().type != PortalType::In;
}

bool IsValidPosition(const GameContext& game, Position pos) {
    if (!game.hasField()) {
        return false;
    }
    const auto [width, height] = game.field();
    return pos.x >= 0 && pos.x < width && pos.y >= 0 && pos.y < height;
}

Position GetFieldSize(const GameContext& game) {
    // (0, 0) is a valid cell exactly when there is a field and both its sizes are above 0, so one
    // test covers every case.
    if (!IsValidPosition(game, Position::zero())) {
        throw InvalidOperationException("Field not found or has invalid dimensions.");
    }
    return {game.field().width, game.field().height};
}

// Edges come before space, and both are tried in the order left, up, right, down: at (0, 0) the
// answer is (-1, 0), a cell outside the field. `pos` itself comes back when no side fits.
Position GetFakeNeighbor(Position pos, const GameContext& game) {
    const auto [width, height] = game.field();
    const struct {
        Position step;
        bool crossesEdge;
    } sides[] = {{Position::left(), pos.x == 0},
                 {Position::up(), pos.y == 0},
                 {Position::right(), pos.x == width - 1},
                 {Position::down(), pos.y == height - 1}};
    for (const auto& side : sides) {
        if (side.crossesEdge) {
            return pos + side.step;
        }
    }
    for (const auto& side : sides) {
        if (IsSpaceInPosition(game, pos + side.step)) {
            return pos + side.step;
        }
    }
    return pos;
}

void ExcludeSpacePosition(const GameContext& game, std::vector<Position>& positions) {
    std::erase_if(positions, [&](Position pos) { return IsSpaceInPosition(game, pos); });
}

bool IsSelectableElement(const GameContext& game, OptionalElement entity) {
    // `IsInteractable` has to come first, because it rejects a null entity before `->` is used.
    return IsInteractable(game, entity) && entity->isSelectable();
}

bool IsSwappableElement(const GameContext& game, OptionalElement entity) {
    return IsInteractable(game, entity) && entity->isSwappable();
}

// An active cover does not count as uncovered, because the lookup in its cell finds it or another
// cover.
bool IsUncoveredElement(const GameContext& game, OptionalElement element) {
    return element && element->hasPosition() && !GetCoverElementAtPos(game, element->position().value);
}

void FilterCoveredElements(const GameContext& game, std::vector<GameEntity*>& entities) {
    // Null entries and elements without a position go too; the rest keep their order.
    std::erase_if(entities, [&](const GameEntity* entity) { return !IsUncoveredElement(game, entity); });
}

void ResetSelectedItem(GameContext& game) {
    if (GameEntity* selected = game.selectedEntity()) {
        selected->setSelected(false);
    }
}

// Each call adds an entity, so two calls with the same id leave two intents.
void CreateAnimationIntent(GameContext& game, AnimationId animationId) {
    game.CreateEntity().AddAnimationIntent(animationId);
}

}  // namespace calverin
