// The finale of a won level. The combos left on the board are set off one by one; then each unspent move turns a
// crystal into a combo, and those are set off in turn; when neither is left, the level is finished.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

/// Holds the next combo back while the board is busy or moves are turning into combos.
class BonusActivationLockSystem final : public SystemBase {
public:
    explicit BonusActivationLockSystem(const LevelScope& level);

    void Initialize() override;
    void TearDown() override { _subscriptions.Clear(); }

private:
    void UpdateLock();

    StateContext& _state;
    GameGroup _idleField;
    GameGroup _chosenCrystals;
    AnimationGroup _turningAnimations;
    GroupSubscriptions _subscriptions;
};

/// The base of the two systems, either of which may be the first to act in the phase.
class BonusPhaseSystem : public SystemBase {
protected:
    explicit BonusPhaseSystem(const LevelScope& level) : _state(level.state), _view(level.view) {}

    /// Tells the level-complete window, the first time, that the phase has begun and may be skipped.
    void EnableSkip();

    StateContext& _state;

private:
    ViewContext& _view;
};

/// Sets one combo off, chosen at random.
class BonusActivationSystem final : public BonusPhaseSystem {
public:
    explicit BonusActivationSystem(const LevelScope& level);

    void Execute() override;

private:
    IRandomGenerator& _random;
    GameGroup _waitingCombos;
};

/// With no combo left, asks for a crystal for each unspent move, or else ends the phase.
class BonusMovesActivationSystem final : public BonusPhaseSystem {
public:
    explicit BonusMovesActivationSystem(const LevelScope& level);

    void Execute() override;

private:
    GameContext& _game;
    GameGroup _combos;
    GameGroup _chosenCrystals;
};

/// Drops the moves that found no crystal, and ends the phase if none did.
class BonusMovesCancelActivationSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit BonusMovesCancelActivationSystem(const LevelScope& level);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& requests) override;

    StateContext& _state;
};

/// Marks the crystal that each move has found.
class BonusMovesActivationIntentSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit BonusMovesActivationIntentSystem(const LevelScope& level);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& requests) override;

    GameContext& _game;
};

/// Takes a move off the budget when it leaves the counter for its crystal.
class BonusMoveSpendSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit BonusMoveSpendSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& entity) const override;
    void DoExecute(const GameEntities& crystals) override;

    GameContext& _game;
    StateContext& _state;
};

/// Replaces the crystal with a line or a bomb when the move arrives.
class ApplyBonusMovesSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit ApplyBonusMovesSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& entity) const override;
    void DoExecute(const GameEntities& crystals) override;
    GameEntity& CreateCombo();

    EntityFactory& _entityFactory;
    IRandomGenerator& _random;
};

}  // namespace calverin
