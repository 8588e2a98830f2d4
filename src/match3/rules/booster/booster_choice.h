// Taking up an active booster, aiming it, and putting it back unspent.
#pragma once

#include "match3/rules/base/booster_callbacks.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// A booster is in hand and has no target yet.
bool IsAimingBooster(const StateContext& state);
void RequestPlaying(StateContext& state);

/// Has no step of its own: the level's UI calls it between passes.
class ActivateActiveBoosterSystem final : public SystemBase, public virtual IActivateBooster {
public:
    explicit ActivateActiveBoosterSystem(const LevelScope& level);

    bool ActivateBooster(BoosterType type) override;
    void CancelBooster() override;

private:
    StateContext& _state;
};

/// Marks the touched element as the booster's target, if it is still a valid one this late in the pass.
class BoosterValidationSystem final : public GroupReactiveSystem<InputEntity> {
public:
    explicit BoosterValidationSystem(const LevelScope& level);

private:
    void DoExecute(const InputEntities& touches) override;
    void Aim(BoosterType type, GameEntity& target);

    GameContext& _game;
    StateContext& _state;
    InputContext& _input;
    IGameplayHistoryController& _history;
    IApplyBooster& _applyBooster;
};

/// A tap outside the field or on no valid target puts the booster back.
class CancelBoosterApplySystem final : public GroupReactiveSystem<InputEntity> {
public:
    explicit CancelBoosterApplySystem(const LevelScope& level);

private:
    void DoExecute(const InputEntities& touches) override;

    StateContext& _state;
    IApplyBooster& _applyBooster;
};

/// Tells the UI when the level moves on, or stops, with a booster in hand.
class CancelBoosterByStateSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit CancelBoosterByStateSystem(const LevelScope& level);

    void TearDown() override;

private:
    void React(StateEntity& gameState) override;

    IApplyBooster& _applyBooster;
};

/// Counts a booster that has struck, has the UI take it from the stock, and resumes play.
class SpendBoosterApplySystem final : public GroupReactiveSystem<GameEntity> {
public:
    explicit SpendBoosterApplySystem(const LevelScope& level);

private:
    void DoExecute(const GameEntities& requests) override;

    StateContext& _state;
    IApplyBooster& _applyBooster;
};

}  // namespace calverin
