/*
 * Answers each request from the rules with a short-lived animation entity that nothing draws.
 * Every Execute turns the waiting requests into such entities through Play, then counts down the
 * ones that earlier passes left and destroys those that have run out. The two FeatureLocks added
 * in the constructor tie the AnimationLocked component of game and state entities to these
 * animations. Falls are read from a group, while most other requests come through collectors, so
 * that each is answered once.
 */
#include "game_harness/scene_stand_in.h"

#include "match3/model/queries/entity_queries.h"
#include "match3/rules/locks/feature_lock.h"

namespace calverin {
namespace {

/// A fall outlasts each of its steps, or an element would be matched in mid-air.
constexpr int kFallPasses = 3;
/// A bought combo arrives after the moves bought with it.
constexpr int kBoughtComboPasses = 4;

template <class E>
ecs::Entities<E> TakeCollected(ecs::Collector& collector) {
    // The copy comes before the clearing, so that the caller can loop over it while the collector
    // already gathers for the next pass.
    const ecs::Entities<E> collected(collector.collectedEntities());
    collector.ClearCollectedEntities();
    return collected;
}

template <class E>
Ref<ecs::System> LockAnimated(IdContext<E>& context, AnimationContext& animations) {
    const auto lock = Make<FeatureLock<E>>(context, E::ComponentId::AnimationLocked);
    // Destroyed animations are left out, so setting that flag is enough to end a lock.
    lock->WhileAnimatedBy(animations.GetGroup(AllOf(AnimationMatcher::Animation).NoneOf(AnimationMatcher::Destroyed)));
    return lock;
}

}  // namespace

SceneStandIn::SceneStandIn(const LevelScope& level)
    : _level(level),
      _swaps({level.game, {GameMatcher::SwapIntent}}),
      _moved({level.game, {GameMatcher::ChangePositionIntent}}),
      _boosterTargets({level.game, {GameMatcher::ApplyBoosterHammer, GameMatcher::ApplyBoosterExplosive}}),
      _addedMoves({level.state, {StateMatcher::AddMoves}}),
      _replacements({level.state, {StateMatcher::ElementReplaced}}) {
    Add(LockAnimated(level.game, level.animation));
    Add(LockAnimated(level.state, level.animation));
}

void SceneStandIn::Execute() {
    // The list is taken out before anything new is played, so an animation is not counted down in
    // the pass that made it. With one pass it starts in pass 10 and ends in pass 11; with three it
    // ends in pass 13.
    const std::vector<Playing> earlier = std::exchange(_playing, {});
    AnimateFalls();
    AnimateSwaps();
    AnimateChangesOfPosition();
    AnimateBoosters();
    AnimateAddedMoves();
    AnimateBoughtCombos();
    for (GameEntity& element : _level.game.GetGroup(GameMatcher::ShuffleAnimationIntent)) {
        element.RemoveShuffleAnimationIntent();
    }
    for (const auto& [animation, passesLeft] : earlier) {
        if (passesLeft > 1) {
            _playing.push_back({animation, passesLeft - 1});
        } else {
            animation->setDestroyed(true);
            animation->Destroy();
        }
    }
}

void SceneStandIn::Deactivate() {
    for (ecs::Collector* collector : {&_swaps, &_moved, &_boosterTargets, &_addedMoves, &_replacements}) {
        collector->Deactivate();
    }
}

void SceneStandIn::AnimateFalls() {
    for (GameEntity& element : _level.game.GetGroup(AllOf(GameMatcher::FallingPath).NoneOf(GameMatcher::Destroyed))) {
        // Removing the path answers the request; left in place, it would start another fall in
        // every pass.
        element.RemoveFallingPath();
        Play(AnimationId::Falling, {GetId(element)}, {}, kFallPasses);
        Play(AnimationId::LockFallable, {GetId(element)});
    }
}

void SceneStandIn::AnimateSwaps() {
    for (GameEntity& source : TakeCollected<GameEntity>(_swaps)) {
        // The intent may have gone since it was collected. Starting from the source end alone
        // gives a swapped pair one animation instead of two.
        if (!source.hasSwapIntent() || !source.swapIntent().isSource || source.isDestroyed()) {
            continue;
        }
        // The source comes first and its partner second, and a super combo must name them in that
        // order to be locked with them.
        std::vector<int> ids{GetId(source), source.swapIntent().linkedId};
        for (GameEntity& superCombo : _level.game.GetGroup(GameMatcher::SuperCombo)) {
            if (superCombo.superCombo().sourceId == ids[0] && superCombo.superCombo().targetId == ids[1]) {
                ids.push_back(GetId(superCombo));
            }
        }
        Play(AnimationId::SwapElements, std::move(ids));
    }
}

void SceneStandIn::AnimateChangesOfPosition() {
    for (GameEntity& element : TakeCollected<GameEntity>(_moved)) {
        if (element.isEnabled() && !element.isDestroyed()) {
            Play(AnimationId::ChangePosition, {GetId(element)});
        }
    }
}

void SceneStandIn::AnimateBoosters() {
    for (GameEntity& target : TakeCollected<GameEntity>(_boosterTargets)) {
        if (target.isEnabled() && !target.isDestroyed()) {
            Play(target.isApplyBoosterHammer() ? AnimationId::BoosterHammerApply : AnimationId::BoosterExplosiveApply,
                 {GetId(target)});
        }
    }
}

void SceneStandIn::AnimateAddedMoves() {
    for (StateEntity& request : TakeCollected<StateEntity>(_addedMoves)) {
        if (request.isEnabled() && !request.isDestroyed()) {
            // The request is a state entity, so its id goes into the second list.
            Play(AnimationId::AddMoves, {}, {GetId(request)});
        }
    }
}

void SceneStandIn::AnimateBoughtCombos() {
    for (StateEntity& request : TakeCollected<StateEntity>(_replacements)) {
        // Other replacements pass without an animation. The lock falls on the source entity, not
        // on the request.
        if (request.hasAction() && request.action().type == ActionType::Bonus && request.hasSource()) {
            Play(AnimationId::AddBonus, {request.source().entityId}, {}, kBoughtComboPasses);
        }
    }
}

void SceneStandIn::Play(AnimationId id, std::vector<int> gameEntityIds, std::vector<int> stateEntityIds, int passes) {
    AnimationEntity& animation = _level.animation.CreateEntity();
    animation.AddAnimation({.id = id,
                            .gameEntityIds = std::move(gameEntityIds),
                            .useStandardLock = true,
                            .stateEntityIds = std::move(stateEntityIds)});
    _playing.push_back({&animation, passes});
}

}  // namespace calverin
