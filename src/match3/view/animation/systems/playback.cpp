/*
 * Carries animation requests, which are entities holding an animation, from start to removal.
 * `AnimationSystem` wraps a new request in a task, and when that task completes it finds the
 * request again by id and marks it destroyed. That mark takes the request out of the live group on
 * which playing, locking and interrupting are based, and the cleanup system collects it. The
 * interrupting systems do not end a request themselves: they stop its animation, and the end then
 * comes through the task. Time is fed in separately by `AnimationUpdateSystem`.
 */
#include "match3/view/animation/systems/playback.h"

#include <algorithm>

#include "app/engine/object_manager.h"
#include "match3/level/gameplay_error_handler.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/locks/feature_lock.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/animation/gameplay_animation_manager.h"
#include "platform/tween/tween_runner.h"
#include "presentation/animation/tween/tween_manager.h"

namespace calverin {
namespace {

// Shared by the systems below, so setting `Destroyed` is enough to take a request out of their
// sight, even before its entity is cleaned up.
ecs::Matcher<AnimationEntity> LiveRequests() {
    return AllOf(AnimationMatcher::Animation).NoneOf(AnimationMatcher::Destroyed);
}

/// The animation of a request that has ended may be back in its pool, and playing for someone else.
bool IsRequestPlaying(const AnimationEntity& request) {
    return !request.isDestroyed() && request.animation().value && request.animation().value->isExecuting();
}

void InterruptRequest(const AnimationEntity& request) {
    if (IsRequestPlaying(request)) {
        const Ref<IAnimation> animation = request.animation().value;
        // Must come before the interruption. `PlayAnimationTask` reads this mark when its child
        // completes, and without it would pass the interruption on instead of reporting success.
        animation->MarkAsCanInterrupted();
        animation->Interrupt();
    }
}

// Builds the lock for one context. The game, state and view contexts each need their own, though
// the same requests drive them.
template <class E>
Ref<ecs::System> CreateAnimationLock(IdContext<E>& context, const AnimationGroup& lockingRequests) {
    const auto lock = Make<FeatureLock<E>>(context, E::ComponentId::AnimationLocked);
    lock->WhileAnimatedBy(lockingRequests);
    return lock;
}

// Finds entities that a weak animation holds and that something else now needs. `Id` is part of
// the match because the search through the requests reads it.
template <class E>
ecs::Group<E> GetDisturbedElements(IdContext<E>& context) {
    using Has = typename E::ComponentId;
    return context.GetGroup(AllOf(Has::HasWeakAnimation, Has::Id).AnyOf(Has::AnimationLocked, Has::Destroyed));
}

}  // namespace

void PlayAnimationTask::Setup(Ref<IAnimation> animation, AnimationId animationId, int animEntityId,
                              bool canBeInterrupted) {
    _animation = Require(std::move(animation), "animation");
    _animationEntityId = animEntityId;
    // The two hint animations are interruptible whatever the request says, because
    // `HintHideSystem` stops them in ordinary play. A `MoveHint` whose request says false still
    // gets true here.
    setCanInterrupted(canBeInterrupted || animationId == AnimationId::HintDelay ||
                      animationId == AnimationId::MoveHint);
    SetupComplete();
}

void PlayAnimationTask::DoExecuteIfSetup() {
    ExecuteChildTask(_animation);
}

// The flag read here is the animation's own, which `InterruptRequest` sets, not the task's from
// `Setup`. A completion that arrives outside the working phase is ignored.
void PlayAnimationTask::OnChildTaskComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.isInterrupted() && _animation->canInterrupted()) {
        Succeed();
    } else {
        CompleteByChild(result);
    }
}

AnimationUpdateSystem::AnimationUpdateSystem(const LevelScope& level)
    : AnimationUpdateSystem(level, level.Shared<IAnimationTimeProvider>()) {}

AnimationUpdateSystem::AnimationUpdateSystem(const LevelScope& level, IAnimationTimeProvider& animationTimeProvider)
    : _tweenManager(level.Shared<ITweenManager>()),
      _gameplayAnimationManager(level.Shared<IGameplayAnimationManager>()),
      _animationTimeProvider(animationTimeProvider) {}

void AnimationUpdateSystem::Execute() {
    // Read once, so that tweens and skeletons advance by the same step. A step of zero goes to
    // both, a negative one only to the tweens.
    const float seconds = _animationTimeProvider.deltaTimeSeconds();
    _tweenManager.ManualUpdate(seconds);
    if (seconds >= 0) {
        _gameplayAnimationManager.ScheduleUpdate(seconds);
    }
}

AnimationSystem::AnimationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.animation, LiveRequests()),
      _animations(level.animation),
      _requests(level.animation.GetGroup(LiveRequests())),
      _tasks(level.Shared<IPlayAnimationTaskFactory>()),
      _objectManager(level.Shared<IObjectManager>()),
      _gameplayErrorHandler(level.Shared<IGameplayErrorHandler>()),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()) {}

void AnimationSystem::TearDown() {
    // Stops the running tasks first, so that the loop below discards requests that no task is
    // playing any more. The tweens go last, after the animations that may own them.
    _holder->Interrupt();
    for (AnimationEntity& request : _requests) {
        Discard(request);
    }
    _animationFactory.TearDown();
    Tweens().KillAll(UpdateType::Manual);
}

// An empty request and one met in non-visual mode end here without a task. The rest finish in
// `OnPlayed`.
void AnimationSystem::React(AnimationEntity& request) {
    const AnimationComponent& animation = request.animation();
    if (!animation.value) {
        request.setDestroyed(true);
        LogWarn(Concat("Empty animation request: ", request));
    } else if (_animations.isNonVisual()) {
        Discard(request);
    } else {
        // The task is given the request's id, not the entity, which may be gone by the time the
        // task completes.
        _holder->Execute(
            _tasks.CreatePlayAnimation(animation.value, animation.id, GetId(request), animation.canInterrupted),
            Bind<&AnimationSystem::OnPlayed>(this));
    }
}

void AnimationSystem::OnPlayed(const TaskResult& result) {
    AnimationEntity* request = _animations.GetEntityWithId(As<PlayAnimationTask>(result.task())->animationEntityId());
    // Without an entity the id becomes `None`, so an error is still reported even though there is
    // no request left to end.
    const AnimationId id = request ? request->animation().id : AnimationId::None;
    // A failed move hint or portal effect is not reported. Its request is ended below all the
    // same, or it would stay live and keep its locks.
    if (result.error() && id != AnimationId::MoveHint && id != AnimationId::PortalEffect) {
        _gameplayErrorHandler.HandleError(result.error(), nullptr, true);
    }
    if (request) {
        End(*request);
    }
}

void AnimationSystem::Discard(AnimationEntity& request) {
    // Taken out before the request ends. Ending comes before disposal, so that a request whose
    // animation is disposed is already `Destroyed` and `IsRequestPlaying` turns it away.
    const Ref<IAnimation> animation = request.animation().value;
    End(request);
    if (animation) {
        animation->Dispose();
    }
}

// Played and discarded requests both pass through here, so the objects tied to a request go even
// if its animation never ran.
void AnimationSystem::End(AnimationEntity& request) {
    if (request.hasDestroyOnAnimationComplete()) {
        _objectManager.Destroy(request.destroyOnAnimationComplete().gameObjects);
    }
    request.setDestroyed(true);
}

AnimationLockSystem::AnimationLockSystem(const LevelScope& level) {
    const auto locks = [](const AnimationEntity& request) { return request.animation().useStandardLock; };
    // A request leaves this group when it is destroyed or gets `EarlyUnlock`. In the second case
    // its animation plays on while the entities are already free.
    const AnimationGroup lockingRequests =
        level.animation.GetGroup(LiveRequests().NoneOf(AnimationMatcher::EarlyUnlock).Where(locks));
    Add(CreateAnimationLock(level.game, lockingRequests));
    Add(CreateAnimationLock(level.state, lockingRequests));
    Add(CreateAnimationLock(level.view, lockingRequests));
}

NonVisualInterruptAnimationSystem::NonVisualInterruptAnimationSystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.animation, LiveRequests()), _animations(level.animation) {}

// Deals with the animations that were playing when the mode changed. `AnimationSystem` discards
// the requests that arrive afterwards.
void NonVisualInterruptAnimationSystem::Execute() {
    if (_animations.isNonVisual()) {
        GroupExecuteSystemBase::Execute();
    }
}

void NonVisualInterruptAnimationSystem::DoExecute(AnimationEntity& request) {
    InterruptRequest(request);
}

WeakAnimationInterruptSystem::WeakAnimationInterruptSystem(const LevelScope& level)
    : _weakAnimations(level.animation.GetGroup(LiveRequests().AllOf(AnimationMatcher::WeakAnimation))),
      _gameElements(GetDisturbedElements(level.game)),
      _stateElements(GetDisturbedElements(level.state)),
      _viewElements(GetDisturbedElements(level.view)) {}

void WeakAnimationInterruptSystem::Execute() {
    // Usually saves the walk over three groups when there is no weak animation to stop.
    if (!_weakAnimations.empty()) {
        CheckElements(_gameElements);
        CheckElements(_stateElements);
        CheckElements(_viewElements);
    }
}

template <class E>
void WeakAnimationInterruptSystem::CheckElements(const ecs::Group<E>& group) {
    for (const E& entity : group) {
        FindAndInterruptAllWeakAnimations(entity);
    }
}

// Searches from the entity to the requests that name it. `GetReferencedIds<E>` picks the list for
// the entity's own context, so a view's id is not compared with game ids. If entity 7 is locked, a
// request naming 3 and 7 is interrupted.
template <class E>
void WeakAnimationInterruptSystem::FindAndInterruptAllWeakAnimations(const E& entity) {
    for (AnimationEntity& request : _weakAnimations) {
        const std::vector<int>& ids = GetReferencedIds<E>(request);
        if (std::find(ids.begin(), ids.end(), entity.id().value) != ids.end()) {
            InterruptRequest(request);
            // Takes the request out of the weak group, so that a second disturbed entity does not
            // interrupt it again.
            request.setWeakAnimation(false);
        }
    }
}

AccumulativeBonusAnimationInterruptSystem::AccumulativeBonusAnimationInterruptSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state, StateMatcher::GameState),
      _lightnings(
          GetAnyAnimationGroupById(level.animation, {AnimationId::AccumulativeBonusAccumulateLightning,
                                                     AnimationId::LightningFlyToPanel, AnimationId::LightningFade})) {}

// Other changes of the game state pass by without touching the lightning.
bool AccumulativeBonusAnimationInterruptSystem::Filter(const StateEntity& entity) const {
    return entity.hasGameState() && entity.gameState().current == GameState::GoalsCompleted;
}

void AccumulativeBonusAnimationInterruptSystem::DoExecute(const StateEntities& /*entities*/) {
    for (const AnimationEntity& request : _lightnings) {
        InterruptRequest(request);
    }
}

// The other systems here only mark a request, so until this one runs it can still be found by id.
// That is why code holding an id also checks `isDestroyed`.
AnimationEntityCleanupSystem::AnimationEntityCleanupSystem(const LevelScope& level)
    : EntityCleanupSystem(level.animation, AnimationMatcher::Destroyed) {}

}  // namespace calverin
