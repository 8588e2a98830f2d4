// Finds entities by a key that one of their components holds.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/ecs/entity_list.h"

namespace platform::ecs {

/// Kept current by its context, before any event is raised.
class EntityIndex {
public:
    using Key = std::int64_t;
    using KeyOf = Key (*)(const void* record);

    /// A primary index refuses a second entity under one key.
    enum class Kind { Primary, Multiple };

    EntityIndex(std::string_view name, Kind kind, KeyOf keyOf) : _name(name), _kind(kind), _keyOf(keyOf) {}

    /// In creation order.
    EntityList GetEntities(Key key) const;
    /// The first of them, or null.
    Entity* GetEntity(Key key) const;

private:
    friend class ContextCore;

    void CheckKeyIsFree(const Entity& entity, const void* record) const;
    void Add(Entity& entity, const void* record);
    void Remove(const Entity& entity, const void* record);

    std::string_view _name;
    Kind _kind;
    KeyOf _keyOf;
    std::unordered_map<Key, EntityList> _entities;
};

}  // namespace platform::ecs
