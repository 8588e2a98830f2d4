/*
 * Creates animation entities and builds the groups that find them again. Every creator ends in
 * `RequestAnimation`; the game, state and view ones pass through `RequestLockingAnimation`, which
 * decides about the lock, while weak ones skip it and carry a mark. Searches start from
 * `RunningAnimations`, narrow it by id and ask the context for the group. `GetAnimationRecord`
 * serves readers of group events, where the entity may already have lost its animation.
 */
#include "match3/model/queries/animation_queries.h"

#include <algorithm>

namespace calverin {
namespace {

AnimationEntity& RequestAnimation(AnimationContext& context, AnimationComponent request) {
    // Checked before `CreateEntity`, so a request that fails here leaves no half-made entity in
    // the context.
    Require(request.value, "animation");
    AnimationEntity& entity = context.CreateEntity();
    entity.AddAnimation(std::move(request));
    return entity;
}

AnimationEntity& RequestLockingAnimation(AnimationContext& context, AnimationComponent request) {
    // The lock is asked for only when there is something to lock: with all three lists empty the
    // flag is false. It has to be worked out before the request is moved on.
    request.useStandardLock =
        !request.gameEntityIds.empty() || !request.stateEntityIds.empty() || !request.viewEntityIds.empty();
    return RequestAnimation(context, std::move(request));
}

// Keeps the entities whose id is in the list or, with `isListed` false, those whose id is not.
ecs::Matcher<AnimationEntity> WhereIdIsListed(const ecs::Matcher<AnimationEntity>& matcher,
                                              std::vector<AnimationId> animationIds, bool isListed) {
    // The filter reads `entity.animation()`, so the component is demanded here even if the given
    // matcher does not ask for it.
    return matcher.AllOf(AnimationMatcher::Animation)
        .Where(
            [ids = RequireNotEmpty(std::move(animationIds), "animationIds"), isListed](const AnimationEntity& entity) {
                // For an unlisted id the search gives false, which passes when `isListed` is
                // false. An empty list would pass nothing one way and everything the other, hence
                // the check in the capture.
                return (std::find(ids.begin(), ids.end(), entity.animation().id) != ids.end()) == isListed;
            });
}

ecs::Matcher<AnimationEntity> RunningAnimations(bool ignoreWeakAnimation) {
    // An animation marked destroyed can still have its component, so having one is not enough to
    // count as running.
    const auto running = AllOf(AnimationMatcher::Animation).NoneOf(AnimationMatcher::Destroyed);
    return ignoreWeakAnimation ? running.NoneOf(AnimationMatcher::WeakAnimation) : running;
}

}  // namespace

AnimationEntity& CreateGameAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                     std::vector<int> gameEntityIds) {
    return RequestLockingAnimation(
        context, {.id = animationId, .value = std::move(animation), .gameEntityIds = std::move(gameEntityIds)});
}

AnimationEntity& CreateStateAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                      std::vector<int> stateEntityIds) {
    return RequestLockingAnimation(
        context, {.id = animationId, .value = std::move(animation), .stateEntityIds = std::move(stateEntityIds)});
}

AnimationEntity& CreateViewAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                     std::vector<int> viewEntityIds) {
    return RequestLockingAnimation(
        context, {.id = animationId, .value = std::move(animation), .viewEntityIds = std::move(viewEntityIds)});
}

AnimationEntity& CreateWeakAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                     std::vector<int> gameEntityIds, std::vector<int> stateEntityIds,
                                     std::vector<int> viewEntityIds) {
    // Goes straight to `RequestAnimation`, so the listed ids do not turn on `useStandardLock`.
    AnimationEntity& entity = RequestAnimation(context, {.id = animationId,
                                                         .value = std::move(animation),
                                                         .gameEntityIds = std::move(gameEntityIds),
                                                         .stateEntityIds = std::move(stateEntityIds),
                                                         .viewEntityIds = std::move(viewEntityIds),
                                                         .canInterrupted = true});
    // `RunningAnimations` tells weak animations by this mark and not by `canInterrupted`, so both
    // are set.
    entity.setWeakAnimation(true);
    return entity;
}

ecs::Matcher<AnimationEntity> AnimationIdMatcher(const ecs::Matcher<AnimationEntity>& matcher,
                                                 std::vector<AnimationId> animationIds) {
    return WhereIdIsListed(matcher, std::move(animationIds), true);
}

ecs::Matcher<AnimationEntity> ExceptAnimationIdMatcher(const ecs::Matcher<AnimationEntity>& matcher,
                                                       std::vector<AnimationId> animationIds) {
    return WhereIdIsListed(matcher, std::move(animationIds), false);
}

AnimationGroup GetAnyAnimationGroupById(AnimationContext& context, std::vector<AnimationId> animationIds) {
    return GetAnimationGroupById(context, false, std::move(animationIds));
}

AnimationGroup GetNotWeakAnimationGroupById(AnimationContext& context, std::vector<AnimationId> animationIds) {
    return GetAnimationGroupById(context, true, std::move(animationIds));
}

AnimationGroup GetNotWeakAnimationGroupExceptId(AnimationContext& context, std::vector<AnimationId> animationIds) {
    return GetAnimationGroupExceptId(context, true, std::move(animationIds));
}

AnimationGroup GetAnimationGroupById(AnimationContext& context, bool ignoreWeakAnimation,
                                     std::vector<AnimationId> animationIds) {
    return context.GetGroup(AnimationIdMatcher(RunningAnimations(ignoreWeakAnimation), std::move(animationIds)));
}

AnimationGroup GetAnimationGroupExceptId(AnimationContext& context, bool ignoreWeakAnimation,
                                         std::vector<AnimationId> animationIds) {
    return context.GetGroup(ExceptAnimationIdMatcher(RunningAnimations(ignoreWeakAnimation), std::move(animationIds)));
}

const AnimationComponent& GetAnimationRecord(const AnimationEntity& entity, const ecs::Component& component) {
    // One static value for all calls, so the reference stays good after the function returns.
    static const AnimationComponent kNone;
    if (entity.hasAnimation()) {
        return entity.animation();
    }
    // Reached when the entity no longer has its animation; null if `component` holds none either.
    const auto* lost = component.If<AnimationComponent>(AnimationMatcher::Animation);
    return lost ? *lost : kNone;
}

}  // namespace calverin
