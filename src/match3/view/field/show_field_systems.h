// The field stays hidden until the level is ready, and play waits until it has appeared.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class IFieldView;
class IGameplayAnimationFactory;

class ShowFieldIntentSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit ShowFieldIntentSystem(const LevelScope& level);

private:
    void React(StateEntity& gameState) override;
};

/// Runs once in a level.
class ShowFieldAnimationSystem final : public GroupReactiveSystem<StateEntity> {
public:
    explicit ShowFieldAnimationSystem(const LevelScope& level);

    void Initialize() override;
    void TearDown() override { _subscriptions.Clear(); }

private:
    void DoExecute(const StateEntities& requests) override;
    Ref<IAnimation> CreateAppearance() const;

    GameContext& _game;
    ViewContext& _views;
    AnimationContext& _animations;
    IGameplayAnimationFactory& _animationFactory;
    IFieldView& _fieldView;
    StateGroup _stateIntents;
    GameGroup _appearingElements;
    GroupSubscriptions _subscriptions;
};

}  // namespace calverin
