// The state of a level changes only here. Everything else asks for a change by creating a state entity with an intent
// flag; the intent waits while it carries its lock flag.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

/// Asks for the level to fail.
void CreateFailedIntent(StateContext& state, FinishGameReason reason);

class GameStateInitializeSystem final : public SystemBase {
public:
    explicit GameStateInitializeSystem(const LevelScope& level) : _state(level.state) {}

    void Initialize() override;

private:
    StateContext& _state;
};

/// Applies one unlocked intent in a pass and drops the others: `GoalsCompleted` if it is among them, else the first.
class GameStateSwitchSystem : public ReactiveSystemBase<StateEntity> {
public:
    explicit GameStateSwitchSystem(const LevelScope& level);

protected:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& intents) override;

private:
    void SwitchState(const StateEntity& intent, GameState newState);

    StateContext& _state;
};

class GameStateNotifySystem final : public SystemBase {
public:
    explicit GameStateNotifySystem(const LevelScope& level);

    void Initialize() override { _subscriptions.Add(_gameState, _stateTrigger); }
    void TearDown() override { _subscriptions.Clear(); }

private:
    StateGroup _gameState;
    Action _stateTrigger;
    GroupSubscriptions _subscriptions;
};

/// Leaves the two states that end by themselves: `Starting` at once, `GoalsCompleted` when the board is at rest.
class SwitchStateIntentSystem final : public SystemBase {
public:
    explicit SwitchStateIntentSystem(const LevelScope& level) : _state(level.state), _game(level.game) {}

    void Execute() override;

private:
    StateContext& _state;
    GameContext& _game;
};

/// The base of the systems that act when the level enters one state.
class GameStateEnteredSystem : public ReactiveSystemBase<StateEntity> {
protected:
    GameStateEnteredSystem(StateContext& state, GameState entered)
        : ReactiveSystemBase(state, StateMatcher::GameState), _entered(entered) {}

    virtual void OnEntered() = 0;

private:
    bool Filter(const StateEntity& entity) const final;
    void DoExecute(const StateEntities&) final { OnEntered(); }

    GameState _entered;
};

/// Goes on from `Ready`: to the passive boosters if any were chosen, else to play.
class RequestPlayingGameStateSystem final : public GameStateEnteredSystem {
public:
    explicit RequestPlayingGameStateSystem(const LevelScope& level);

private:
    void OnEntered() override;

    StateContext& _state;
    StateGroup _passiveBoosters;
};

/// Silences the board while the screen changes away from it.
class LeavePauseSystem final : public SystemBase {
public:
    explicit LeavePauseSystem(const LevelScope& level) : _state(level.state) {}

    void Execute() override;

private:
    StateContext& _state;
};

}  // namespace calverin
