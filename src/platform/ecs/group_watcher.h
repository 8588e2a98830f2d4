// Collectors and observers remember what happened to groups until a system gets round to it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/context.h"

namespace platform::ecs {

/// The groups to watch, each with the event to watch for.
class Watchlist {
public:
    struct Entry {
        std::shared_ptr<GroupCore> group;
        GroupEvent event;
    };

    template <class E>
    Watchlist(Context<E>& context, std::initializer_list<std::type_identity_t<Trigger<E>>> triggers) {
        for (const Trigger<E>& trigger : triggers) {
            _entries.push_back({context.GetGroup(trigger.matcher).core(), trigger.event});
        }
    }

    template <class E>
    Watchlist(const Group<E>& group, GroupEvent event) : _entries{{group.core(), event}} {}

    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

/// Listens from its construction on.
class GroupWatcher {
public:
    explicit GroupWatcher(Watchlist triggers);
    GroupWatcher(const GroupWatcher&) = delete;
    GroupWatcher& operator=(const GroupWatcher&) = delete;
    virtual ~GroupWatcher();

    void Activate();
    /// Stops listening and forgets what was seen.
    void Deactivate();
    virtual void ClearCollectedEntities() = 0;

protected:
    std::string DescribeGroups() const;

private:
    friend class ContextCore;
    friend class GroupCore;

    virtual void OnGroupEvent(Entity& entity) = 0;
    virtual bool retainsEntities() const { return false; }
    void StopListening();

    Watchlist _triggers;
};

/// Keeps each entity that set off a trigger once, in the order first seen, whatever becomes of it afterwards.
class Collector final : public GroupWatcher {
public:
    using GroupWatcher::GroupWatcher;

    const EntityList& collectedEntities() const { return _collected; }
    void ClearCollectedEntities() override { _collected.Clear(); }

private:
    void OnGroupEvent(Entity& entity) override;
    bool retainsEntities() const override { return !_collected.empty(); }

    EntityList _collected;
};

/// Counts the events of its triggers and keeps no entities.
class Observer final : public GroupWatcher {
public:
    using GroupWatcher::GroupWatcher;

    int count() const { return _count; }
    void ClearCollectedEntities() override { _count = 0; }
    std::string ToString() const { return "Observer(" + DescribeGroups() + ")"; }

private:
    void OnGroupEvent(Entity&) override { ++_count; }

    int _count = 0;
};

}  // namespace platform::ecs
