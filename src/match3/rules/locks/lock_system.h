// The base of the single-purpose locks: each watches one group and keeps one flag in step with it.
#pragma once

#include "match3/rules/base/system_base.h"

namespace calverin {

/// Active from `Initialize` to `TearDown`. Entities that are in the group before that are not locked.
template <class E>
class LockSystem : public SystemBase {
public:
    LockSystem(ecs::Context<E>& context, const ecs::Matcher<E>& matcher) : _group(context.GetGroup(matcher)) {}
    explicit LockSystem(ecs::Group<E> group) : _group(std::move(group)) {}

    void Initialize() final {
        _group.entityAdded().Add(Bind<&LockSystem::OnEntered>(this));
        _group.entityRemoved().Add(Bind<&LockSystem::OnLeft>(this));
        OnInitialize();
    }

    void TearDown() final {
        _group.entityAdded().Remove(Bind<&LockSystem::OnEntered>(this));
        _group.entityRemoved().Remove(Bind<&LockSystem::OnLeft>(this));
        DoTearDown();
    }

protected:
    const ecs::Group<E>& group() const { return _group; }

    /// While disabled, entities that enter the group are not locked; those that leave it are still released.
    void SetLockEnabled(bool value) {
        if (std::exchange(_lockEnabled, value) != value) {
            for (E& element : _group) {
                SetLocked(element, {}, value);
            }
        }
    }

    /// An element that is released may be in the middle of its destruction.
    virtual void SetLocked(E& element, const ecs::Component& component, bool value) = 0;
    virtual void OnInitialize() {}
    virtual void DoTearDown() {}

private:
    void OnEntered(E& element, const ecs::Component& component) {
        if (_lockEnabled) {
            SetLocked(element, component, true);
        }
    }

    void OnLeft(E& element, const ecs::Component& component) { SetLocked(element, component, false); }

    ecs::Group<E> _group;
    bool _lockEnabled = true;
};

/// Sets or clears a lock flag, unless the entity is being destroyed.
template <class E>
void SetLockFlag(E& entity, typename E::ComponentId flag, bool value) {
    if (entity.isEnabled()) {
        entity.SetFlag(flag, value);
    }
}

}  // namespace calverin
