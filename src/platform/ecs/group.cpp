/*
 * Keeps a group's entity list in step with its matcher and passes the changes on. Update compares
 * membership before and after a change, corrects the list, then tells the watchers, so they find
 * the list current. It does not raise the typed events itself but returns the kind of change, or
 * nothing.
 */
#include "platform/ecs/group.h"

#include <fmt/format.h>

#include "platform/ecs/context.h"
#include "platform/ecs/group_watcher.h"

namespace platform::ecs {

GroupCore::GroupCore(ContextCore& context, MatcherCore matcher) : _context(&context), _matcher(std::move(matcher)) {}

GroupCore::~GroupCore() {
    if (_context) {
        _context->Forget(*this);
    }
}

Entity* GroupCore::GetSingleEntity() const {
    if (_entities.count() > 1) {
        throw ContextException(fmt::format("{} holds {} entities, not a single one!", ToString(), _entities.count()));
    }
    return _entities.empty() ? nullptr : &_entities.At(0);
}

std::string GroupCore::ToString() const {
    std::vector<std::string> clauses;
    const auto describe = [&](std::string_view clause, const ComponentSet& set) {
        if (_context && !set.empty()) {
            clauses.push_back(fmt::format("{}({})", clause, _context->NamesOf(set)));
        }
    };
    describe("AllOf", _matcher.allOf);
    describe("AnyOf", _matcher.anyOf);
    describe("NoneOf", _matcher.noneOf);
    return fmt::format("Group({})", fmt::join(clauses, "."));
}

std::optional<GroupCore::Change> GroupCore::Update(Entity& entity, const ComponentSet& before) {
    // The old component values are gone, so a predicate cannot be asked about the past; the list
    // itself then tells whether the entity was in. Without a predicate the old component set is
    // enough.
    const bool wasIn = _matcher.Accepts(before) && (!_matcher.predicate || _entities.ContainsOrdered(entity));
    const bool isIn = _matcher.Matches(entity);
    if (isIn && !wasIn) {
        _entities.InsertOrdered(entity);
        TellWatchers(GroupEvent::Added, entity);
        return Change::Entered;
    }
    if (wasIn && !isIn) {
        _entities.EraseOrdered(entity);
        TellWatchers(GroupEvent::Removed, entity);
        return Change::Left;
    }
    // An unchanged component set means that a value was replaced. An entity that gains B under
    // AnyOf(A, B) while it has A stays in, but its set differs, so nothing is reported.
    if (isIn && before == entity.components()) {
        TellWatchers(GroupEvent::Removed, entity);
        TellWatchers(GroupEvent::Added, entity);
        return Change::Replaced;
    }
    return std::nullopt;
}

void GroupCore::TellWatchers(GroupEvent event, Entity& entity) {
    for (const Watch& watch : _watches) {
        // A watcher of AddedOrRemoved hears a replacement twice, so an Observer counts 2 for it.
        if (watch.event == event || watch.event == GroupEvent::AddedOrRemoved) {
            watch.watcher->OnGroupEvent(entity);
        }
    }
}

}  // namespace platform::ecs
