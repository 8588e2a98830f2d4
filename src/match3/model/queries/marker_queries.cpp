/*
 * Turns a marker into the set of component types that carry it, then tests, copies or removes
 * those components on an entity without naming their types.
 */
#include "match3/model/queries/marker_queries.h"

namespace calverin {

std::vector<int> FindImplIndices(const ecs::ContextCore& context, ecs::Markers marker) {
    const ecs::ComponentSet marked = context.ComponentsMarked(marker);
    std::vector<int> indices;
    // For three component types this visits 2, 1, 0; for none it starts at -1 and the list stays
    // empty.
    for (int index = static_cast<int>(context.componentTypes().size()) - 1; index >= 0; --index) {
        if (marked.Contains(index)) {
            indices.push_back(index);
        }
    }
    return indices;
}

bool HasAnyImplComponent(const ecs::Entity& entity, ecs::Markers marker) {
    return entity.components().ContainsAny(entity.context().ComponentsMarked(marker));
}

void CopyAnyImplComponent(const ecs::Entity& entity, ecs::Entity& target, ecs::Markers marker) {
    for (const int index : FindImplIndices(entity.context(), marker)) {
        if (entity.HasComponent(index)) {
            entity.CopyComponentTo(index, target);
        }
    }
}

void RemoveAnyImplComponent(ecs::Entity& entity, ecs::Markers marker) {
    for (const int index : FindImplIndices(entity.context(), marker)) {
        // The indices cover the whole context, so each must be checked against this entity before
        // it is removed.
        if (entity.HasComponent(index)) {
            entity.RemoveComponent(index);
        }
    }
}

}  // namespace calverin
