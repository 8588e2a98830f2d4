// The bases of the board's systems. Each takes its matchers or triggers in its constructor, and listens from then on.
#pragma once

#include "core/feature/log_source.h"
#include "match3/model/contexts.h"
#include "platform/ecs/reactive_system.h"

namespace calverin {

class SystemBase : public ecs::System, public LogSource {
protected:
    /// For a system that gets collaborators after its construction.
    void SetupComplete(bool checkSetup = true);
    void CheckIsSetupCompleted() const;
    void ResetSetupCompleted() { _setupCompleted = false; }

private:
    bool _setupCompleted = false;
};

/// Overrides `Filter(entity)` and `DoExecute(entities)`.
template <class E>
class ReactiveSystemBase : public ecs::ReactiveSystem<E, SystemBase> {
public:
    using ecs::ReactiveSystem<E, SystemBase>::ReactiveSystem;
};

/// Visits, in every pass, the entities that were in its group when the step began.
template <class E>
class GroupExecuteSystemBase : public SystemBase {
public:
    GroupExecuteSystemBase(ecs::Context<E>& context, const ecs::Matcher<E>& matcher)
        : _group(context.GetGroup(matcher)) {}

    void Execute() override {
        for (E& entity : _group) {
            DoExecute(entity);
        }
    }

protected:
    virtual void DoExecute(E& entity) = 0;

private:
    ecs::Group<E> _group;
};

/// The same in the clean-up phase.
template <class E>
class GroupCleanupSystemBase : public SystemBase {
public:
    GroupCleanupSystemBase(ecs::Context<E>& context, const ecs::Matcher<E>& matcher)
        : _group(context.GetGroup(matcher)) {}

    void Cleanup() override {
        for (E& entity : _group) {
            DoCleanup(entity);
        }
    }

protected:
    virtual void DoCleanup(E& entity) = 0;

private:
    ecs::Group<E> _group;
};

/// The last system of a context: destroys the entities of its group at each clean-up.
template <class E>
class EntityCleanupSystem : public GroupCleanupSystemBase<E> {
public:
    using GroupCleanupSystemBase<E>::GroupCleanupSystemBase;

private:
    void DoCleanup(E& entity) override {
        // The events of one destruction may have destroyed the next.
        if (entity.isEnabled()) {
            entity.Destroy();
        }
    }
};

/// Releases what the entities of one group hold in each pass, and what those of another hold when the level stops.
template <class E>
class RemoveSystemBase : public SystemBase {
public:
    RemoveSystemBase(ecs::Context<E>& context, const ecs::Matcher<E>& tearDownMatcher,
                     const ecs::Matcher<E>& removeMatcher)
        : _tearDownGroup(context.GetGroup(tearDownMatcher)), _removeGroup(context.GetGroup(removeMatcher)) {}

    void Execute() override { Remove(_removeGroup, false); }
    void TearDown() override { Remove(_tearDownGroup, true); }

protected:
    /// `entities` is never empty.
    virtual void RemoveByList(const ecs::Entities<E>& entities, bool isTearDownRemove) = 0;

private:
    void Remove(const ecs::Group<E>& group, bool isTearDownRemove) {
        if (!group.empty()) {
            RemoveByList(group.entities(), isTearDownRemove);
        }
    }

    ecs::Group<E> _tearDownGroup;
    ecs::Group<E> _removeGroup;
};

/// Runs once in a pass if any of its triggers went off since its last run, however often and for whichever entities.
class ObservingSystem : public SystemBase {
public:
    template <class E>
    ObservingSystem(ecs::Context<E>& context, std::initializer_list<std::type_identity_t<ecs::Trigger<E>>> triggers)
        : _observer({context, triggers}) {}

    void Execute() override;
    void Activate() override { _observer.Activate(); }
    void Deactivate() override { _observer.Deactivate(); }
    void Clear() override { _observer.ClearCollectedEntities(); }

    std::string ToString() const override;

protected:
    virtual void DoExecute() = 0;

private:
    ecs::Observer _observer;
};

/// Runs another system's clean-up in the execute phase.
class ExecuteCleanupSystem final : public SystemBase {
public:
    explicit ExecuteCleanupSystem(Ref<ecs::System> cleanupSystem);

    void Execute() override { _cleanupSystem->Cleanup(); }

private:
    Ref<ecs::System> _cleanupSystem;
};

}  // namespace calverin
