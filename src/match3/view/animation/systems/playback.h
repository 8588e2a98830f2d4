// What every request for an animation passes through: it is locked for, played, perhaps interrupted, and cleaned up.
//
// A system never plays an animation itself. It makes an animation entity (see animation_queries.h) and lets go of it.
#pragma once

#include "app/time/frame_clock.h"
#include "core/poolable.h"
#include "core/tasks/task_holder.h"
#include "match3/rules/base/feature.h"
#include "match3/rules/base/game_tasks.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/view/animation/systems/play_animation_task_factory.h"

namespace calverin {

class IGameplayAnimationFactory;
class IGameplayAnimationManager;
class IGameplayErrorHandler;
class IObjectManager;
class ITweenManager;

/// Plays the animation of one request. The interruption of an animation that expects it counts as a success.
class PlayAnimationTask final : public Poolable<GameTaskBase> {
public:
    void Setup(Ref<IAnimation> animation, AnimationId animationId, int animEntityId, bool canBeInterrupted);

    int animationEntityId() const { return _animationEntityId; }

private:
    void DoExecuteIfSetup() override;
    void OnChildTaskComplete(const TaskResult& result) override;
    void DoManagedDispose() override { _animation = nullptr; }

    Ref<IAnimation> _animation;
    int _animationEntityId = 0;
};

/// The board's clock: tweens first, then skeletons.
class AnimationUpdateSystem final : public SystemBase {
public:
    /// On the application's animation clock.
    explicit AnimationUpdateSystem(const LevelScope& level);
    AnimationUpdateSystem(const LevelScope& level, IAnimationTimeProvider& animationTimeProvider);

    void Execute() override;

private:
    ITweenManager& _tweenManager;
    IGameplayAnimationManager& _gameplayAnimationManager;
    IAnimationTimeProvider& _animationTimeProvider;
};

/// Starts each new request, and marks it `Destroyed` at its end. Once the bonus phase is skipped, it plays nothing.
class AnimationSystem final : public EntityReactiveSystem<AnimationEntity> {
public:
    explicit AnimationSystem(const LevelScope& level);

    /// Leaves nothing playing, nothing waiting to play, and no tween on the board's clock.
    void TearDown() override;

private:
    void React(AnimationEntity& request) override;
    void OnPlayed(const TaskResult& result);
    void Discard(AnimationEntity& request);
    void End(AnimationEntity& request);

    AnimationContext& _animations;
    AnimationGroup _requests;
    IPlayAnimationTaskFactory& _tasks;
    IObjectManager& _objectManager;
    IGameplayErrorHandler& _gameplayErrorHandler;
    IGameplayAnimationFactory& _animationFactory;
    Ref<TaskHolder> _holder = Make<TaskHolder>();
};

/// Keeps `AnimationLocked` on whatever a locking request names, from its creation to its end or early unlock.
class AnimationLockSystem final : public Feature {
public:
    explicit AnimationLockSystem(const LevelScope& level);
};

class NonVisualInterruptAnimationSystem final : public GroupExecuteSystemBase<AnimationEntity> {
public:
    explicit NonVisualInterruptAnimationSystem(const LevelScope& level);

    void Execute() override;

private:
    void DoExecute(AnimationEntity& request) override;

    AnimationContext& _animations;
};

/// A weak animation yields as soon as an entity that it names is locked or destroyed.
class WeakAnimationInterruptSystem final : public SystemBase {
public:
    explicit WeakAnimationInterruptSystem(const LevelScope& level);

    void Execute() override;

private:
    template <class E>
    void CheckElements(const ecs::Group<E>& group);
    template <class E>
    void FindAndInterruptAllWeakAnimations(const E& entity);

    AnimationGroup _weakAnimations;
    GameGroup _gameElements;
    StateGroup _stateElements;
    ViewGroup _viewElements;
};

/// Stops the lightning on its way to the bonus panel once the goals are met.
class AccumulativeBonusAnimationInterruptSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit AccumulativeBonusAnimationInterruptSystem(const LevelScope& level);

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& entities) override;

    AnimationGroup _lightnings;
};

class AnimationEntityCleanupSystem final : public EntityCleanupSystem<AnimationEntity> {
public:
    explicit AnimationEntityCleanupSystem(const LevelScope& level);
};

}  // namespace calverin
