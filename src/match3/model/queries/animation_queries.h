// Requests for board animations, and the groups of those that are running.
#pragma once

#include <type_traits>
#include <vector>

#include "match3/model/contexts.h"

namespace calverin {

/// Each makes a request that locks the listed entities until the animation ends.
AnimationEntity& CreateGameAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                     std::vector<int> gameEntityIds = {});
AnimationEntity& CreateStateAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                      std::vector<int> stateEntityIds = {});
AnimationEntity& CreateViewAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                     std::vector<int> viewEntityIds = {});

/// Locks nothing, and is interrupted when one of the listed entities is locked or destroyed.
AnimationEntity& CreateWeakAnimation(AnimationContext& context, AnimationId animationId, Ref<IAnimation> animation,
                                     std::vector<int> gameEntityIds = {}, std::vector<int> stateEntityIds = {},
                                     std::vector<int> viewEntityIds = {});

/// Narrow a matcher to the animations with one of the ids, or with none of them.
ecs::Matcher<AnimationEntity> AnimationIdMatcher(const ecs::Matcher<AnimationEntity>& matcher,
                                                 std::vector<AnimationId> animationIds);
ecs::Matcher<AnimationEntity> ExceptAnimationIdMatcher(const ecs::Matcher<AnimationEntity>& matcher,
                                                       std::vector<AnimationId> animationIds);

/// Groups of animations that are not destroyed. Every call makes a new group, so take it once and keep it.
AnimationGroup GetAnyAnimationGroupById(AnimationContext& context, std::vector<AnimationId> animationIds);
AnimationGroup GetNotWeakAnimationGroupById(AnimationContext& context, std::vector<AnimationId> animationIds);
AnimationGroup GetNotWeakAnimationGroupExceptId(AnimationContext& context, std::vector<AnimationId> animationIds);
AnimationGroup GetAnimationGroupById(AnimationContext& context, bool ignoreWeakAnimation,
                                     std::vector<AnimationId> animationIds);
AnimationGroup GetAnimationGroupExceptId(AnimationContext& context, bool ignoreWeakAnimation,
                                         std::vector<AnimationId> animationIds);

/// The entity's own animation, or else the one that a group event reports it to have lost; an empty one with neither.
const AnimationComponent& GetAnimationRecord(const AnimationEntity& entity, const ecs::Component& component = {});

/// The ids of the entities `E` that the animation concerns.
template <class E>
const std::vector<int>& GetReferencedIds(const AnimationEntity& entity, const ecs::Component& component = {}) {
    const AnimationComponent& animation = GetAnimationRecord(entity, component);
    if constexpr (std::is_same_v<E, GameEntity>) {
        return animation.gameEntityIds;
    } else if constexpr (std::is_same_v<E, StateEntity>) {
        return animation.stateEntityIds;
    } else {
        static_assert(std::is_same_v<E, ViewEntity>, "Unsupported entity type");
        return animation.viewEntityIds;
    }
}

}  // namespace calverin
