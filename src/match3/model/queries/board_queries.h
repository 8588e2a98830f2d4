// What stands in a cell, and what the shape of the field allows. Where several entities of a cell pass a query's test,
// it gives the oldest; where none does, null.
#pragma once

#include <functional>
#include <vector>

#include "match3/model/contexts.h"

namespace calverin {

/// The main-layer elements that a cell query may look past.
enum class ElementQueryParams { None = 0, IgnoreCollected = 1, IgnoreDestroyed = 2 };
FLAG_OPERATORS(ElementQueryParams);

using ElementCheck = std::function<bool(const GameEntity&)>;

/// A field element that is neither collected nor destroyed.
bool IsActiveFieldElement(const GameEntity& entity);

/// These see only active field elements.
GameEntity* GetMainLayerElementAtPos(const GameContext& game, Position pos);
GameEntity* GetCoverElementAtPos(const GameContext& game, Position pos, const ElementCheck& additionalChecks = {});
GameEntity* GetSubstrateElementAtPos(const GameContext& game, Position pos, const ElementCheck& additionalChecks = {});
GameEntity* GetFieldStructureLayerElementAtPos(const GameContext& game, Position pos,
                                               const ElementCheck& additionalChecks = {});
GameEntity* GetSpaceElementAtPos(const GameContext& game, Position pos);
/// The head of a belt.
GameEntity* GetConveyorAt(const GameContext& game, Position pos);
/// Any cell of a belt.
GameEntity* GetConveyorElementAt(const GameContext& game, Position pos);
GameEntity* GetConveyorPlateAt(const GameContext& game, Position pos);
/// The cover if there is one, else the main-layer element.
GameEntity* GetHittableElementAtPos(const GameContext& game, Position pos);
std::vector<GameEntity*> GetSubstrateElementsAtPos(const GameContext& game, Position pos);
bool HasMatchLockBlockElementAt(const GameContext& game, Position pos);

/// These also see what is collected or destroyed.
GameEntity* GetAnyMainLayerElementAtPos(const GameContext& game, Position pos);
GameEntity* GetPortalAt(const GameContext& game, Position pos);
bool HasBarrierAt(const GameContext& game, Position pos, Axis2D blockAxis);
bool IsSpaceInPosition(const GameContext& game, Position pos);

/// Whether the cell can take an element.
bool IsPositionAvailable(const GameContext& game, Position pos, ElementQueryParams params = ElementQueryParams::None);
/// Whether falling elements pass through the cell: a hole, or a belt cell without a plate.
bool IsPassablePosition(const GameContext& game, Position pos);
/// The row at which new elements enter a column; -1 if it is all holes or fed by a portal.
int GetEntryPositionY(const GameContext& game, int x);
/// Whether the cell is the lowest of its column that is no hole, and no portal leads on from it.
bool IsExitPosition(const GameContext& game, Position pos);
bool IsValidPosition(const GameContext& game, Position pos);
/// Width and height.
Position GetFieldSize(const GameContext& game);
/// A neighbour beyond the edge or in a hole, from which something can be shown entering `pos`; `pos` if it has none.
Position GetFakeNeighbor(Position pos, const GameContext& game);
void ExcludeSpacePosition(const GameContext& game, std::vector<Position>& positions);

bool IsSelectableElement(const GameContext& game, OptionalElement entity);
bool IsSwappableElement(const GameContext& game, OptionalElement entity);
bool IsUncoveredElement(const GameContext& game, OptionalElement element);
/// Keeps only the uncovered ones.
void FilterCoveredElements(const GameContext& game, std::vector<GameEntity*>& entities);

/// Clears the selection and keeps the element, which `GameContext::setSelected(false)` would destroy.
void ResetSelectedItem(GameContext& game);
void CreateAnimationIntent(GameContext& game, AnimationId animationId);

}  // namespace calverin
