// The shapes that most rules of the board take.
#pragma once

#include <functional>
#include <vector>

#include "match3/rules/base/system_base.h"

namespace calverin {

/// Runs for the entities that entered a group since its last run and still belong to it.
template <class E>
class GroupReactiveSystem : public ReactiveSystemBase<E> {
public:
    GroupReactiveSystem(ecs::Context<E>& context, const ecs::Matcher<E>& matcher)
        : ReactiveSystemBase<E>(context, ecs::Trigger<E>(matcher)), _matcher(matcher) {}

private:
    bool Filter(const E& entity) const final { return _matcher.Matches(entity); }

    ecs::Matcher<E> _matcher;
};

/// The same, one entity at a time.
template <class E>
class EntityReactiveSystem : public GroupReactiveSystem<E> {
public:
    using GroupReactiveSystem<E>::GroupReactiveSystem;

protected:
    virtual void React(E& entity) = 0;

private:
    void DoExecute(const ecs::Entities<E>& entities) final {
        for (E& entity : entities) {
            React(entity);
        }
    }
};

/// Works inside the events of groups, from when it subscribes until its tear-down.
class GroupEventSystem : public SystemBase {
public:
    void TearDown() override {
        for (const auto& unsubscribe : std::exchange(_unsubscribers, {})) {
            unsubscribe();
        }
    }

protected:
    template <class E>
    using Handler = typename Event<E&, const ecs::Component&>::Handler;

    template <class E>
    void WhenEntering(const ecs::Group<E>& group, Handler<E> handler) {
        group.entityAdded().Add(handler);
        _unsubscribers.emplace_back([group, handler] { group.entityAdded().Remove(handler); });
    }

    template <class E>
    void WhenLeaving(const ecs::Group<E>& group, Handler<E> handler) {
        group.entityRemoved().Add(handler);
        _unsubscribers.emplace_back([group, handler] { group.entityRemoved().Remove(handler); });
    }

private:
    std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace calverin
