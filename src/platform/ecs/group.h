// A group is the live set of the entities that a matcher accepts, in creation order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/ecs/entity_list.h"
#include "platform/ecs/matcher.h"

namespace platform::ecs {

class GroupWatcher;

class GroupCore : public std::enable_shared_from_this<GroupCore> {
public:
    GroupCore(ContextCore& context, MatcherCore matcher);
    GroupCore(const GroupCore&) = delete;
    GroupCore& operator=(const GroupCore&) = delete;
    virtual ~GroupCore();

    const EntityList& entities() const { return _entities; }
    /// Null when the group is empty; throws when it holds more than one entity.
    Entity* GetSingleEntity() const;
    std::string ToString() const;

protected:
    enum class Change { Entered, Left, Replaced };

    virtual bool hasHandlers() const = 0;
    virtual void Raise(Change change, Entity& entity, const Component& previous, const Component& current) = 0;

private:
    friend class ContextCore;
    friend class GroupWatcher;

    struct Watch {
        GroupWatcher* watcher;
        GroupEvent event;
    };

    /// Tests an entity again whose components were `before`, and tells the watchers what that changed.
    std::optional<Change> Update(Entity& entity, const ComponentSet& before);
    void TellWatchers(GroupEvent event, Entity& entity);

    ContextCore* _context;
    MatcherCore _matcher;
    EntityList _entities;
    std::vector<Watch> _watches;
};

/// Holds the typed events of a group.
template <class E>
class GroupEvents final : public GroupCore {
public:
    using GroupCore::GroupCore;

    Event<E&, const Component&> added;
    Event<E&, const Component&> removed;
    Event<E&, const Component&, const Component&> updated;

private:
    bool hasHandlers() const override { return !added.empty() || !removed.empty() || !updated.empty(); }

    void Raise(Change change, Entity& changed, const Component& previous, const Component& current) override {
        E& entity = static_cast<E&>(changed);
        if (change != Change::Entered) {
            removed.Raise(entity, previous);
        }
        if (change != Change::Left) {
            added.Raise(entity, current);
        }
        if (change == Change::Replaced) {
            updated.Raise(entity, previous, current);
        }
    }
};

/// A handle to a group, kept by value. Walking it walks a snapshot, so the loop may change any entity.
template <class E>
class Group {
public:
    explicit Group(std::shared_ptr<GroupCore> core) : _core(std::move(core)) {}

    int count() const { return _core->entities().count(); }
    bool empty() const { return _core->entities().empty(); }
    bool Contains(const E& entity) const { return _core->entities().ContainsOrdered(entity); }
    /// Null when the group is empty; throws when it holds more than one entity.
    E* GetSingleEntity() const { return static_cast<E*>(_core->GetSingleEntity()); }

    /// A snapshot, which costs nothing until the group changes.
    Entities<E> entities() const { return Entities<E>(_core->entities()); }
    EntityCursor<E> begin() const { return EntityCursor<E>(_core->entities()); }
    std::default_sentinel_t end() const { return {}; }

    /// Raised inside the change that causes them, once every group and index is current. A replacement raises removed
    /// with the old record, added with the new one, then updated with both.
    Event<E&, const Component&>& entityAdded() const { return events().added; }
    Event<E&, const Component&>& entityRemoved() const { return events().removed; }
    Event<E&, const Component&, const Component&>& entityUpdated() const { return events().updated; }

    const std::shared_ptr<GroupCore>& core() const { return _core; }
    std::string ToString() const { return _core->ToString(); }
    bool operator==(const Group&) const = default;

private:
    GroupEvents<E>& events() const { return static_cast<GroupEvents<E>&>(*_core); }

    std::shared_ptr<GroupCore> _core;
};

}  // namespace platform::ecs
