// Fits the pieces of each belt to its course, and runs them while the conveyors move.
#pragma once

#include <vector>

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class IGameplayViewFactory;
class IObjectManager;

/// The numbers that the names of a belt's animations carry. A corner is named for the two cells that it joins.
enum class ConveyorShape { None, Row, Column, AboveRight, BelowRight, AboveLeft, BelowLeft, RowEdge, ColumnEdge };

ConveyorShape GetStateByNeighborPositions(Position pos, Position next, Position prev);

/// Where a belt leaves the board or comes back, its cell gets an edge piece.
class SetupConveyorViewSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit SetupConveyorViewSystem(const LevelScope& level);

    void TearDown() override;

private:
    bool Filter(const GameEntity& cell) const override;
    void DoExecute(const GameEntities& cells) override;

    void SetupCell(const GameEntity& cell, Position prev);
    void SetupElementAnimation(const GameEntity& cell, Position prev, Position next, ConveyorShape shape);
    void SetupEdgeView(const GameEntity& cell, Position fake);

    const LevelScope& _level;
    IObjectManager& _objectManager;
    IGameplayViewFactory& _gameplayViewFactory;
    std::vector<Ref<SceneObject>> _edges;
};

class ConveyorAnimationSystem final : public ObservingSystem {
public:
    explicit ConveyorAnimationSystem(const LevelScope& level);

private:
    void DoExecute() override;

    const LevelScope& _level;
    GameGroup _cells;
};

}  // namespace calverin
