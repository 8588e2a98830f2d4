/*
 * Files entities under a key computed from a component record. Add does not test for a clash, so a
 * primary index stays unique only if CheckKeyIsFree runs first. Remove computes the key again, so
 * it needs the record that the entity was added with, not its replacement.
 */
#include "platform/ecs/entity_index.h"

#include <fmt/format.h>

#include "platform/ecs/context.h"

namespace platform::ecs {

EntityList EntityIndex::GetEntities(Key key) const {
    const auto found = _entities.find(key);
    return found == _entities.end() ? EntityList() : found->second;
}

Entity* EntityIndex::GetEntity(Key key) const {
    const auto found = _entities.find(key);
    // A multiple index keeps an empty list after its last removal, and At(0) would throw on it.
    return found == _entities.end() || found->second.empty() ? nullptr : &found->second.At(0);
}

void EntityIndex::CheckKeyIsFree(const Entity& entity, const void* record) const {
    if (_kind != Kind::Primary) {
        return;
    }
    const Key key = _keyOf(record);
    // The holder may take its own key again, as when a new record has the same key.
    if (const Entity* holder = GetEntity(key); holder && holder != &entity) {
        throw ContextException(
            fmt::format("The index {} already holds {} under the key {}!", _name, holder->ToString(), key));
    }
}

void EntityIndex::Add(Entity& entity, const void* record) {
    _entities[_keyOf(record)].InsertOrdered(entity);
}

void EntityIndex::Remove(const Entity& entity, const void* record) {
    // Primary keys seldom come back, whereas the lists of a multiple index fill again and again.
    if (_kind == Kind::Primary) {
        _entities.erase(_keyOf(record));
    } else {
        _entities[_keyOf(record)].EraseOrdered(entity);
    }
}

}  // namespace platform::ecs
