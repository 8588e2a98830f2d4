// Running out of moves. Once the board is at rest, more are offered; the unique `OutOfMoves` component carries the
// offer from `Default` through `Processing` and `Ready2Leave` to `Leaving`, after which the level resumes or fails.
#pragma once

#include "core/tasks/task.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

class IErrorHandler;
class IAddMovesOffer;

/// Notices the last move: when its turn is counted, or, if a booster was being aimed by then, when play resumes.
class OutOfMovesSystem final : public SystemBase {
public:
    explicit OutOfMovesSystem(const LevelScope& level);

    void Execute() override;

private:
    GameContext& _game;
    StateContext& _state;
    ecs::Observer _turns;
    ecs::Observer _returnsFromBooster;
};

/// Opens an offer when the level is out of moves and the board is at rest, whichever comes last.
class NotifyOutOfMovesSystem final : public SystemBase {
public:
    explicit NotifyOutOfMovesSystem(const LevelScope& level);

    void Execute() override;

private:
    GameContext& _game;
    StateContext& _state;
    ecs::Observer _idleStarts;
    ecs::Observer _stateChanges;
};

/// Shows the add-moves window. What is bought there arrives as requests of its own.
class ApplyOutOfMovesSystem final : public SystemBase {
public:
    explicit ApplyOutOfMovesSystem(const LevelScope& level);

    void Execute() override;
    void TearDown() override;

private:
    bool CheckCanOffer() const;
    void OnWindowClosed(const TaskResult& result);
    void OnErrorHandled();

    GameContext& _game;
    StateContext& _state;
    ViewContext& _view;
    IAddMovesOffer& _offer;
    IErrorHandler& _errorHandler;
    TaskHandle _window;
    /// A late answer must not reach the next attempt, which uses the same contexts.
    bool _isLevelOver = false;
};

/// Stands below the system that leaves, which gives the requests of a purchase one pass to appear.
class Ready2LeaveOutOfMovesStateSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit Ready2LeaveOutOfMovesStateSystem(const LevelScope& level)
        : ReactiveSystemBase(level.state, StateMatcher::OutOfMoves) {}

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& offers) override;
};

class LeaveOutOfMovesStateSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit LeaveOutOfMovesStateSystem(const LevelScope& level);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& offers) override;

    GameContext& _game;
    StateContext& _state;
    IGameplayHistoryController& _history;
};

/// Keeps an offer open while what was bought is still on its way in.
class LockLeaveOutOfMovesStateSystem final : public ecs::Systems {
public:
    explicit LockLeaveOutOfMovesStateSystem(const LevelScope& level);
};

}  // namespace calverin
