// The systems that animate what happens to single elements: a swap, an appearance, a wound, a shuffle, a booster.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

/// A plain swap, a refused one that goes there and back, or two combos that merge.
class SwapAnimationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit SwapAnimationSystem(const LevelScope& level);

private:
    void React(GameEntity& source) override;
    SwapSide GetSide(const GameEntity& element) const;
    std::vector<int> GetSuperComboLockIds(int sourceId, int targetId) const;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    GameGroup _superComboGroup;
};

class DefaultAnimationAppearSystem final : public EntityReactiveSystem<ViewEntity> {
public:
    explicit DefaultAnimationAppearSystem(const LevelScope& level);

private:
    void React(ViewEntity& view) override;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

/// Shows the health that an element has lost, one step after another.
class LoseHealthAnimationSystemBase : public GroupExecuteSystemBase<GameEntity> {
protected:
    LoseHealthAnimationSystemBase(const LevelScope& level, const ecs::Matcher<GameEntity>& loseHealthMatcher);

    /// What is locked together with the element, if anything.
    virtual GameEntity* GetConnected(const GameEntity& /*element*/) const { return nullptr; }

    const LevelScope& _level;

private:
    void DoExecute(GameEntity& element) override;

    IGameplayAnimationFactory& _animationFactory;
};

/// Covers first, each with the element under it, and then the rest.
class LoseHealthAnimationFeature final : public Feature {
public:
    explicit LoseHealthAnimationFeature(const SystemSource& systems);
};

/// The elements wait on their old cells for the label, and then move all at once.
class ShuffleAnimationSystem final : public SystemBase {
public:
    explicit ShuffleAnimationSystem(const LevelScope& level);

    void Execute() override;

private:
    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    GameGroup _intents;
};

/// The hammer and the powder keg, which hold their target until they hit it.
class ApplyBoosterAnimationSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit ApplyBoosterAnimationSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& target) const override;
    void DoExecute(const GameEntities& targets) override;
    void CreateBoosterAnimations(AnimationId applyAnimationId, const Ref<IEventAnimation>& applyAnimation,
                                 AnimationId effectId, Ref<IAnimation> effectAnimation, GameEntity& target);

    AnimationContext& _animations;
    IGameplayAnimationFactory& _animationFactory;
};

}  // namespace calverin
