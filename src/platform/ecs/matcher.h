// Matchers select entities by their components: `AllOf(Position, Fallable).NoneOf(Destroyed)`.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/ecs/entity.h"

namespace platform::ecs {

struct MatcherCore {
    ComponentSet allOf;
    ComponentSet anyOf;
    ComponentSet noneOf;
    /// A further test of the entities that have the right components; may be empty.
    std::function<bool(const Entity&)> predicate;

    /// The components whose changes make a group test an entity again.
    ComponentSet indices() const { return allOf | anyOf | noneOf; }

    /// A matcher that requires no component at all, such as any of none, accepts nothing.
    bool Accepts(const ComponentSet& components) const {
        const bool hasAny = anyOf.empty() ? !allOf.empty() : components.ContainsAny(anyOf);
        return hasAny && components.ContainsAll(allOf) && !components.ContainsAny(noneOf);
    }

    bool Matches(const Entity& entity) const {
        return Accepts(entity.components()) && (!predicate || predicate(entity));
    }
};

/// A matcher over the entities `E`. A lone component id converts to the matcher of the entities that have it.
template <class E>
class Matcher {
public:
    using Id = typename E::ComponentId;

    Matcher(Id id) { _core.allOf.Add(static_cast<int>(id)); }
    explicit Matcher(MatcherCore core) : _core(std::move(core)) {}

    const MatcherCore& core() const { return _core; }
    bool Matches(const E& entity) const { return _core.Matches(entity); }

    Matcher AllOf(std::same_as<Id> auto... ids) const { return With(&MatcherCore::allOf, {ids...}); }
    Matcher AnyOf(std::same_as<Id> auto... ids) const { return With(&MatcherCore::anyOf, {ids...}); }
    Matcher NoneOf(std::same_as<Id> auto... ids) const { return With(&MatcherCore::noneOf, {ids...}); }

    /// Narrows the matcher by a test of values. The test runs again only when one of the matcher's components is added,
    /// replaced or removed, and each group of such a matcher is a new one that lives as long as it is held.
    template <class Test>
    Matcher Where(Test test) const {
        Matcher result = *this;
        result._core.predicate = [earlier = _core.predicate, test](const Entity& entity) {
            return (!earlier || earlier(entity)) && test(static_cast<const E&>(entity));
        };
        return result;
    }

private:
    Matcher With(ComponentSet MatcherCore::*set, std::initializer_list<Id> ids) const {
        Matcher result = *this;
        for (const Id id : ids) {
            (result._core.*set).Add(static_cast<int>(id));
        }
        return result;
    }

    MatcherCore _core;
};

/// The entity class whose components `Id` enumerates. A context declares `E* EntityClassOf(Id);` beside its ids.
template <class Id>
using EntityFor = std::remove_pointer_t<decltype(EntityClassOf(Id{}))>;

template <class Id>
Matcher<EntityFor<Id>> AllOf(Id first, std::same_as<Id> auto... rest) {
    return Matcher<EntityFor<Id>>(first).AllOf(rest...);
}

template <class Id>
Matcher<EntityFor<Id>> AnyOf(Id first, std::same_as<Id> auto... rest) {
    return Matcher<EntityFor<Id>>(MatcherCore{}).AnyOf(first, rest...);
}

/// A replaced component is reported to its groups as a removal followed by an addition, so it sets off both.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// What a collector or an observer listens for. A matcher or a lone component id means `Added`.
template <class E>
struct Trigger {
    Trigger(Matcher<E> watched, GroupEvent on = GroupEvent::Added) : matcher(std::move(watched)), event(on) {}
    Trigger(typename E::ComponentId id) : Trigger(Matcher<E>(id)) {}

    Matcher<E> matcher;
    GroupEvent event;
};

template <class E>
Trigger<E> On(GroupEvent event, Matcher<E> matcher) {
    return {std::move(matcher), event};
}

template <class Id>
Trigger<EntityFor<Id>> On(GroupEvent event, Id id) {
    return {id, event};
}

/// Triggers from a matcher or a lone component id.
auto Added(const auto& watched) {
    return On(GroupEvent::Added, watched);
}

auto Removed(const auto& watched) {
    return On(GroupEvent::Removed, watched);
}

auto AddedOrRemoved(const auto& watched) {
    return On(GroupEvent::AddedOrRemoved, watched);
}

}  // namespace platform::ecs
