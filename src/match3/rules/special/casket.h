// A casket never leaves the board: each time its lives run out, it turns some crystals into its own colour.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Takes a casket's loss before the general handler, which would collect it.
class CasketHealthLossHandleSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit CasketHealthLossHandleSystem(const LevelScope& level);

private:
    void React(GameEntity& casket) override;
};

/// Opens the emptied caskets once the board is at rest.
class ActivateCasketSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit ActivateCasketSystem(const LevelScope& level);

    void Execute() override;

private:
    void DoExecute(GameEntity& casket) override;

    GameContext& _game;
    StateContext& _state;
};

/// Drops the requests that found no crystal to recolour, with the crystals built for them.
class CancelCasketSelectTargetSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit CancelCasketSelectTargetSystem(const LevelScope& level);

private:
    void React(StateEntity& request) override;

    GameContext& _game;
};

}  // namespace calverin
