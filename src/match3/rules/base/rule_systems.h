// The shapes that most rules of the board take.
#pragma once

#include "match3/rules/base/subscriptions.h"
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
    void TearDown() override { _subscriptions.Clear(); }

protected:
    GroupSubscriptions _subscriptions;
};

}  // namespace calverin
