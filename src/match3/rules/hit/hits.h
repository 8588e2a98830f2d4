// All damage ends here: an intent becomes a top-down hit, that becomes a `Hit` on a layer, and that takes health.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

/// Asks the views to show the first life that an element with `HealthLoss` has lost, unless they are asked already.
void RequestLoseHealthAnimation(GameEntity& element, int lowestShownHealth);

/// Strikes whatever stands in an intent's cell once no animation holds the intent back.
class DeferredHitSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit DeferredHitSystem(const LevelScope& level);

private:
    void React(StateEntity& intent) override;

    GameContext& _game;
};

class DestroyProcessedHitIntentSystem final : public GroupReactiveSystem<StateEntity> {
public:
    explicit DestroyProcessedHitIntentSystem(const LevelScope& level);

private:
    void DoExecute(const StateEntities& intents) override;
};

/// Books each top-down hit on the cover and what is left on the element below, then takes the health.
class HitFeature final : public Feature {
public:
    explicit HitFeature(const SystemSource& systems);
};

/// Collects what has no health left, and lets the element of the cell match again.
class HealthLossHandleSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit HealthLossHandleSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    GameContext& _game;
};

class HitAppliedCleanupSystem final : public GroupCleanupSystemBase<StateEntity> {
public:
    explicit HitAppliedCleanupSystem(const LevelScope& level);

private:
    void DoCleanup(StateEntity& notice) override;
};

}  // namespace calverin
