// The one place that knows which components make each kind of element. The caller gives the element its `Position`.
#pragma once

#include <initializer_list>
#include <vector>

#include "match3/model/entities.h"

namespace calverin {

class IRandomGenerator;

/// Refuses `None` and numbers outside the ranges of `GameplaySettings`, and then has created nothing.
class EntityFactory final : public virtual Object {
public:
    explicit EntityFactory(GameContext& game) : _game(game) {}

    /// A placeholder for a crystal whose colour is yet to be drawn.
    GameEntity& CreateRandomElement();
    /// On `entity` if one is given.
    GameEntity& CreateCrystal(ElementColor color, GameEntity* entity = nullptr);
    /// Draws the colour if it is `None`.
    GameEntity& CreateRandomCrystal(IRandomGenerator& randomGenerator, ElementColor elementColor);

    GameEntity& CreateBombCombo(bool withLightning = true);
    GameEntity& CreateRainbowCombo(bool withLightning = true);
    GameEntity& CreateDynamiteCombo(bool withLightning = true);
    GameEntity& CreateLineCombo(Axis2D effectAxis, bool withLightning = true);
    /// Draws the kind if it is `None`, and the axis of a line.
    GameEntity& CreateRandomCombo(IRandomGenerator& randomGenerator, ComboType comboType, bool generateLighting = true);
    GameEntity& CreateSuperCombo(SuperComboType superComboType, int sourceEntityId, int targetEntityId);

    GameEntity& CreateCrate(int lives);
    GameEntity& CreateRock(int lives);
    GameEntity& CreateButton();
    GameEntity& CreateKey();
    GameEntity& CreateCasket(ElementColor color, int numCrystals);

    GameEntity& CreateChain(int lives);
    GameEntity& CreateIce(int lives);
    GameEntity& CreateSpiderWeb(int lives);

    GameEntity& CreateGlass(int lives);
    /// One part for each cell that it covers, the head first.
    std::vector<GameEntity*> CreateStatuette(Direction2D direction, int width, int height);

    GameEntity& CreateSpace();
    GameEntity& CreateBarrier(Axis2D blockAxis);
    GameEntity& CreatePortal(PortalType type, Position targetPosition);
    GameEntity& CreateConveyorHead(bool isClockwise);
    GameEntity& CreateConveyorCell(int conveyorId);
    GameEntity& CreateConveyorPlate();

private:
    GameEntity& CreateWith(std::initializer_list<GameMatcher> flags);
    GameEntity& CreateComboBase();

    GameContext& _game;
};

}  // namespace calverin
