// The pulse of a level: when the board is at rest, and how many turns have been made.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

/// The field is idle from the second quiet clean-up in a row, and stops being so the moment anything affects it.
class FieldIdleSystem final : public SystemBase {
public:
    explicit FieldIdleSystem(const LevelScope& level);

    void Initialize() override;
    void Cleanup() override;
    void TearDown() override { _subscriptions.Clear(); }

private:
    void OnFieldAffected();

    GameContext& _game;
    StateContext& _state;
    GameGroup _affectFieldGameEntities;
    StateGroup _affectFieldStateEntities;
    GroupSubscriptions _subscriptions;
};

/// Fires the field-idle trigger once in each idle period that lasts long enough.
class FieldIdleNotifySystem final : public SystemBase {
public:
    static constexpr int NUM_FRAMES = 5;

    explicit FieldIdleNotifySystem(const LevelScope& level)
        : _game(level.game), _fieldIdleTrigger(level.triggers.fieldIdleTrigger) {}

    void Execute() override;

private:
    GameContext& _game;
    Action _fieldIdleTrigger;
    int _numIdleFrames = 0;
};

class TurnCounterSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit TurnCounterSystem(const LevelScope& level)
        : ReactiveSystemBase(level.game, GameMatcher::TurnComplete), _game(level.game) {}

private:
    bool Filter(const GameEntity& entity) const override { return entity.isTurnComplete(); }
    void DoExecute(const GameEntities& entities) override;

    GameContext& _game;
};

}  // namespace calverin
