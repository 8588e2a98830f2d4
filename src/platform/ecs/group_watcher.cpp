/*
 * Enters watchers in the lists of the groups that they watch and takes them out again. Groups hold
 * plain pointers to their watchers, so the destructor must remove them, while the watchlist's
 * shared pointers keep the groups alive until then.
 */
#include "platform/ecs/group_watcher.h"

#include <fmt/format.h>

namespace platform::ecs {

GroupWatcher::GroupWatcher(Watchlist triggers) : _triggers(std::move(triggers)) {
    if (_triggers.entries().empty()) {
        throw ArgumentNullOrEmptyException("triggers");
    }
    Activate();
}

GroupWatcher::~GroupWatcher() {
    StopListening();
}

void GroupWatcher::Activate() {
    // Without this, a second Activate would enter the watcher twice and double its events.
    StopListening();
    for (const auto& [group, event] : _triggers.entries()) {
        group->_watches.push_back({this, event});
    }
}

void GroupWatcher::Deactivate() {
    StopListening();
    ClearCollectedEntities();
}

std::string GroupWatcher::DescribeGroups() const {
    std::vector<std::string> groups;
    for (const auto& entry : _triggers.entries()) {
        groups.push_back(entry.group->ToString());
    }
    return fmt::format("{}", fmt::join(groups, ", "));
}

void GroupWatcher::StopListening() {
    for (const auto& entry : _triggers.entries()) {
        std::erase_if(entry.group->_watches, [this](const GroupCore::Watch& watch) { return watch.watcher == this; });
    }
}

void Collector::OnGroupEvent(Entity& entity) {
    // The list is in the order first seen, not of creation, so only the full scan can find
    // duplicates.
    if (!_collected.Contains(entity)) {
        _collected.Append(entity);
    }
}

}  // namespace platform::ecs
