// Operations on all the components that share a marker, in any context.
#pragma once

#include <vector>

#include "match3/model/components/markers.h"
#include "platform/ecs/context.h"

namespace calverin {

/// The indices of the components with the marker, highest first.
std::vector<int> FindImplIndices(const ecs::ContextCore& context, ecs::Markers marker);

/// Accepts the entities that have any component with the marker.
template <class E>
ecs::Matcher<E> AnyImplOf(const ecs::Context<E>& context, ecs::Markers marker) {
    return ecs::Matcher<E>(ecs::MatcherCore{.anyOf = context.ComponentsMarked(marker)});
}

bool HasAnyImplComponent(const ecs::Entity& entity, ecs::Markers marker);
/// `target` is of the same context and has none of the components yet.
void CopyAnyImplComponent(const ecs::Entity& entity, ecs::Entity& target, ecs::Markers marker);
void RemoveAnyImplComponent(ecs::Entity& entity, ecs::Markers marker);

/// Marks every entity of a list or group for the clean-up.
void MarkDestroyed(const auto& entities) {
    for (auto& entity : entities) {
        entity.setDestroyed(true);
    }
}

}  // namespace calverin
