// The combos that a player is given during play: from the accumulative bonus, and with a purchase.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/subscriptions.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

class IAccumulativeBonus;

/// Charges the bonus with the lightnings of the collected combos.
class AccumulativeBonusAccumulateSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit AccumulativeBonusAccumulateSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& entity) const override;
    void DoExecute(const GameEntities& combos) override;

    StateContext& _state;
    Ref<IAccumulativeBonus> _accumulativeBonus;
};

/// Pays one full charge out whenever the board is at rest.
class AccumulativeBonusActivateSystem final : public SystemBase {
public:
    explicit AccumulativeBonusActivateSystem(const LevelScope& level);

    void Execute() override;
    void Cleanup() override;

private:
    void RequestCombo(ComboType comboType);

    GameContext& _game;
    StateContext& _state;
    const IGameplayOptions& _options;
    Ref<IAccumulativeBonus> _accumulativeBonus;
    StateGroup _unservedRequests;
};

/// Turns each bought combo into a request to replace a crystal.
class ApplyBonusSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit ApplyBonusSystem(const LevelScope& level) : ReactiveSystemBase(level.state, StateMatcher::Bonus) {}

private:
    bool Filter(const StateEntity& entity) const override { return entity.hasBonus(); }
    void DoExecute(const StateEntities& bonuses) override;
};

/// Holds those requests back while the board is busy or another bought combo is arriving.
class ApplyBonusLockSystem final : public SystemBase {
public:
    explicit ApplyBonusLockSystem(const LevelScope& level);

    void Initialize() override;
    void TearDown() override { _subscriptions.Clear(); }

private:
    void UpdateLocks();
    void OnRequestLeft(StateEntity& request, const ecs::Component& component);

    AnimationGroup _arrivals;
    GameGroup _idleField;
    StateGroup _requests;
    GroupSubscriptions _subscriptions;
};

}  // namespace calverin
