// After each turn, once the board is at rest, every belt carries its plates and their elements one cell on.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/locks/lock_system.h"

namespace calverin {

/// Requests a move for the turn just made. Field input is closed while the request waits.
class ConveyorStartSystem final : public GroupReactiveSystem<GameEntity> {
public:
    explicit ConveyorStartSystem(const LevelScope& level);

private:
    void DoExecute(const GameEntities&) override;

    StateContext& _state;
    GameGroup _heads;
};

/// Starts the belts for the oldest request.
class ConveyorStartVerifySystem final : public SystemBase {
public:
    explicit ConveyorStartVerifySystem(const LevelScope& level);

    void Execute() override;

private:
    GameContext& _game;
    StateContext& _state;
    StateGroup _requests;
};

class ConveyorMoveSystem final : public GroupReactiveSystem<StateEntity> {
public:
    explicit ConveyorMoveSystem(const LevelScope& level);

private:
    void DoExecute(const StateEntities&) override;
    bool WrapsRound(const GameEntity& belt) const;

    GameContext& _game;
    GameGroup _plates;
};

/// Keeps the belts active while any plate is shown moving.
class ConveyorStopLockSystem final : public LockSystem<GameEntity> {
public:
    explicit ConveyorStopLockSystem(const LevelScope& level);

private:
    void SetLocked(GameEntity&, const ecs::Component&, bool) override;

    StateContext& _state;
};

class StopConveyorSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit StopConveyorSystem(const LevelScope& level);

private:
    void React(StateEntity& activation) override;
};

}  // namespace calverin
