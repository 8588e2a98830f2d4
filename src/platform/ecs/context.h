// A context owns entities of one kind, stores their components and keeps their groups and indexes current.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "platform/ecs/group.h"

namespace platform::ecs {

class EntityIndex;

/// A misuse of the entity runtime.
class ContextException : public InvalidOperationException {
public:
    explicit ContextException(const std::string& message, const std::string& hint = {});
};

/// Hears of every change of a context, for tracing; it must not change the context itself.
class IContextTracer {
public:
    virtual ~IContextTracer() = default;

    virtual void OnEntityCreated(const Entity& entity) = 0;
    virtual void OnEntityDestroyed(const Entity& entity) = 0;
    virtual void OnComponentAdded(const Entity& entity, const Component& component) = 0;
    virtual void OnComponentRemoved(const Entity& entity, const Component& component) = 0;
    virtual void OnComponentReplaced(const Entity& entity, const Component& component) = 0;
};

class ContextCore {
public:
    ContextCore(std::string_view name, ComponentTable componentTypes);
    ContextCore(const ContextCore&) = delete;
    ContextCore& operator=(const ContextCore&) = delete;
    virtual ~ContextCore();

    std::string_view name() const { return _name; }
    ComponentTable componentTypes() const { return _types; }
    /// The number of entities alive.
    int count() const { return _aliveCount; }

    /// The components that carry any of `markers`.
    ComponentSet ComponentsMarked(Markers markers) const;
    std::string NamesOf(const ComponentSet& components) const;

    /// Makes room ahead of time for that many entities with their records.
    void Reserve(int entityCount);
    void DestroyAllEntities();
    /// Destroys every entity and numbers the next ones from 0 again, in the same objects: no pointer to an entity may
    /// be kept across a reset, and it throws if a collector still holds one.
    void Reset();

    void AddTracer(IContextTracer& tracer);
    void RemoveTracer(IContextTracer& tracer);

protected:
    Entity& CreateAnyEntity();
    EntityList GetAllEntities() const;
    std::shared_ptr<GroupCore> GetGroupCore(const MatcherCore& matcher);
    /// Registers the one index of a component, while the context is still empty.
    const EntityIndex& AddEntityIndex(int component, EntityIndex index);

    /// A unique component is on at most one entity, which is created and destroyed with it.
    Entity* FindUnique(int index) const;
    Entity& GetUnique(int index) const;
    Entity& SetUnique(int index, const void* record);
    void ReplaceUnique(int index, const void* record);
    void SetUniqueFlag(int index, bool value);

private:
    friend class Entity;
    friend class GroupCore;

    struct Column;
    struct PendingEvent;

    virtual std::unique_ptr<Entity> MakeEntity() const = 0;
    virtual std::shared_ptr<GroupCore> MakeGroup(const MatcherCore& matcher) = 0;

    void Add(Entity& entity, int index, const void* record);
    void Replace(Entity& entity, int index, const void* record);
    void Remove(Entity& entity, int index);
    void Destroy(Entity& entity);

    void* Storage(const Entity& entity, int index) const;
    void Store(Entity& entity, int index, const void* record);
    void AllocateRecordBlock();
    void Publish(Entity& entity, const ComponentSet& before, const Component& previous, const Component& current);
    void Forget(GroupCore& group);

    std::string_view _name;
    ComponentTable _types;
    std::vector<Column> _columns;

    /// By creation index; those from `_createdCount` on wait to be used again.
    std::vector<std::unique_ptr<Entity>> _entities;
    int _createdCount = 0;
    int _aliveCount = 0;

    /// An entity with records has one block, in which every component has its fixed place.
    std::size_t _blockSize = 0;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::vector<std::byte*> _freeBlocks;

    std::vector<GroupCore*> _groups;
    std::vector<std::shared_ptr<GroupCore>> _sharedGroups;
    /// A stack: each change in progress owns the events above those of the change that caused it.
    std::vector<PendingEvent> _pendingEvents;
    std::vector<IContextTracer*> _tracers;
};

template <class E>
class Context : public ContextCore {
public:
    using EntityType = E;
    using ComponentId = typename E::ComponentId;
    using ContextCore::ContextCore;

    E& CreateEntity() { return static_cast<E&>(CreateAnyEntity()); }
    /// Every entity alive, in creation order.
    Entities<E> GetEntities() const { return Entities<E>(GetAllEntities()); }

    /// Equal matchers without a predicate share one group. A new group is filled without events.
    Group<E> GetGroup(const Matcher<E>& matcher) { return Group<E>(GetGroupCore(matcher.core())); }

protected:
    E* FindUnique(ComponentId id) const { return static_cast<E*>(ContextCore::FindUnique(static_cast<int>(id))); }
    E& GetUnique(ComponentId id) const { return static_cast<E&>(ContextCore::GetUnique(static_cast<int>(id))); }
    E& SetUnique(ComponentId id, const void* record) {
        return static_cast<E&>(ContextCore::SetUnique(static_cast<int>(id), record));
    }
    void ReplaceUnique(ComponentId id, const void* record) { ContextCore::ReplaceUnique(static_cast<int>(id), record); }
    void SetUniqueFlag(ComponentId id, bool value) { ContextCore::SetUniqueFlag(static_cast<int>(id), value); }

private:
    std::unique_ptr<Entity> MakeEntity() const override { return std::make_unique<E>(); }

    std::shared_ptr<GroupCore> MakeGroup(const MatcherCore& matcher) override {
        return std::make_shared<GroupEvents<E>>(*this, matcher);
    }
};

}  // namespace platform::ecs
