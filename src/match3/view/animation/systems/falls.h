// Makes views fall as gravity moves their elements, and bounce when they have landed.
#pragma once

#include <array>

#include "match3/level/gameplay_settings.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/view/animation/moves/element_fall.h"

namespace calverin {

/// Lets the new elements of a column enter one after another.
class FallAnimationStack {
public:
    FallAnimationStack(IGameplayAnimationFactory& animationFactory, IFallAnimationContext& fallAnimationContext)
        : _animationFactory(animationFactory), _fallAnimationContext(fallAnimationContext) {}

    Ref<IElementFallAnimation> CreateFallAnimation(ElementFall fall);

private:
    /// The seconds until the column is free, which is then taken for one more element.
    float TakeTurn(int column);

    IGameplayAnimationFactory& _animationFactory;
    IFallAnimationContext& _fallAnimationContext;
    std::array<Ref<Tween>, GameplaySettings::MAX_WIDTH> _staggers;
};

/// One fall for each element, extended in flight. Each step of it locks the element until the fall is "Ready".
class FallAnimationSystem final : public ReactiveSystemBase<GameEntity>, private IFallAnimationContext {
public:
    explicit FallAnimationSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& element) const override;
    void DoExecute(const GameEntities& elements) override;
    Ref<IAnimation> CreateTeleportAnimation(Ref<SceneObject> elementView, Ref<ITask> dispatchReady,
                                            Position targetPosition) override;

    void Animate(GameEntity& element, const Ref<SceneObject>& view);
    Ref<IElementFallAnimation> FindFall(int elementId) const;
    Ref<IAnimatedView> GetPortalView(const GameEntity& portal) const;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    FallAnimationStack _animationStack;
    AnimationGroup _fallingAnimationGroup;
};

/// Hands a landing's speed to its element, once that is free.
class FallFadeAnimationActivationSystem final : public GroupExecuteSystemBase<AnimationEntity> {
public:
    explicit FallFadeAnimationActivationSystem(const LevelScope& level);

private:
    void DoExecute(AnimationEntity& landing) override;

    GameContext& _game;
};

class FallFadeAnimationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit FallFadeAnimationSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;
    static bool IsNeedFadeAnimation(const GameEntity& element);

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

}  // namespace calverin
