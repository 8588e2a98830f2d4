// Finding the lines of three or more through the elements that demand it, and hitting what was found.
#pragma once

#include <vector>

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Marks each match with `Matched` for one pass. An auxiliary instance serves only the demands of trials.
class MatchByColorSystem final : public SystemBase {
public:
    MatchByColorSystem(const LevelScope& level, bool auxillary);
    void Initialize() override;
    void Execute() override;
    void Cleanup() override;

private:
    using Probe = std::pair<Position, Axis2D>;

    static ecs::Matcher<GameEntity> Elements();
    static ecs::Matcher<GameEntity> Demands(bool auxillary);
    void Serve(GameEntity& demand);
    void MarkMatch();

    /// Takes the line through the cell into the match, and with it every line that crosses it.
    void ScanLine(Position cell, Axis2D axis);

    /// Grows from the start on both sides at once.
    std::vector<GameEntity*> CollectLine(GameEntity& start, Axis2D axis);
    GameEntity* ProbeCell(Position cell, Axis2D axis, ElementColor color);
    GameEntity* ElementAt(Position cell) const;

    GameContext& _game;
    bool _auxillary;
    ecs::Matcher<GameEntity> _elements = Elements();
    GameGroup _demands;
    GameGroup _matched;
    /// Cells that a match of this run has used up.
    std::vector<Position> _takenCells;
    /// Of the demand being served.
    std::vector<GameEntity*> _members;
    std::vector<Probe> _probes;
};

/// Forgets the matches of a trial.
class MatchedRemoveSystem final : public SystemBase {
public:
    explicit MatchedRemoveSystem(const LevelScope& level);

    void Execute() override;

private:
    GameGroup _matched;
};

/// Repeats the demands that were served while their element was still moving.
class RestoreMatchDemandSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit RestoreMatchDemandSystem(const LevelScope& level);

private:
    void DoExecute(GameEntity& element) override;
};

/// Hits the members of each match that is at rest.
class HitMatchedSystem final : public GroupReactiveSystem<GameEntity> {
public:
    explicit HitMatchedSystem(const LevelScope& level);

private:
    void DoExecute(const GameEntities& elements) override;

    GameContext& _game;
};

/// Hits what reacts to a match beside it, once for each match.
class HitMatchAdjacentSystem final : public SystemBase {
public:
    explicit HitMatchAdjacentSystem(const LevelScope& level);

    void Execute() override;

private:
    void HitAround(const std::vector<GameEntity*>& members);
    void HitNeighbor(Position cell);

    GameContext& _game;
    GameGroup _hits;
};

}  // namespace calverin
