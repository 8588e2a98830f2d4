// An entity: a numbered bag of components within one context.
#pragma once

#include <string>

#include "platform/ecs/component.h"

namespace platform::ecs {

class ContextCore;

/// Owned by its context. A destroyed entity stays a valid, empty object until the context is reset, so plain pointers
/// and references to entities are safe for that long.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    int creationIndex() const { return _creationIndex; }
    /// False from the moment its destruction begins.
    bool isEnabled() const { return _isEnabled; }
    const ComponentSet& components() const { return _components; }
    ContextCore& context() const { return *_context; }

    /// Disables the entity, then removes its components in index order, each with its events.
    void Destroy();

    bool HasComponent(int index) const { return _components.Contains(index); }
    /// `record` is of the type that the context's table gives for `index`, and null for a flag.
    void AddComponent(int index, const void* record);
    void ReplaceComponent(int index, const void* record);
    void RemoveComponent(int index);
    void SetFlagComponent(int index, bool value);
    /// Adds a copy of this entity's component to another entity of the same context.
    void CopyComponentTo(int index, Entity& target) const;

    std::string ToString() const;

protected:
    void* RecordAt(int index) const;

private:
    friend class ContextCore;

    ContextCore* _context = nullptr;
    std::byte* _records = nullptr;
    ComponentSet _components;
    int _creationIndex = 0;
    bool _isEnabled = false;
};

/// The base of a context's entity class. `Id` enumerates the context's components in the order of its table.
template <class Id>
class EntityOf : public Entity {
public:
    using ComponentId = Id;

    bool Has(Id id) const { return HasComponent(static_cast<int>(id)); }
    void Remove(Id id) { RemoveComponent(static_cast<int>(id)); }
    /// Does nothing, and raises nothing, when the flag already has the value.
    void SetFlag(Id id, bool value) { SetFlagComponent(static_cast<int>(id), value); }

protected:
    void* Stored(Id id) const { return RecordAt(static_cast<int>(id)); }
    void Add(Id id, const void* record) { AddComponent(static_cast<int>(id), record); }
    void Replace(Id id, const void* record) { ReplaceComponent(static_cast<int>(id), record); }
};

}  // namespace platform::ecs
