// A reactive system runs only for the entities that set off its triggers since its last run.
#pragma once

#include "platform/ecs/group_watcher.h"
#include "platform/ecs/system.h"

namespace platform::ecs {

/// Listens from its construction. A run filters what was collected, clears the collector, then executes what passed;
/// so what the run itself sets off waits for the next one. `Base` lets a game put its own system base underneath.
template <class E, class Base = System>
class ReactiveSystem : public Base {
public:
    ReactiveSystem(Context<E>& context, std::initializer_list<Trigger<E>> triggers) : _collector({context, triggers}) {}
    ReactiveSystem(Context<E>& context, const Trigger<E>& trigger) : _collector({context, {trigger}}) {}
    ReactiveSystem(const Group<E>& group, GroupEvent event) : _collector({group, event}) {}

    void Execute() override {
        if (_collector.collectedEntities().empty()) {
            return;
        }
        _passed.Clear();
        for (E& entity : Entities<E>(_collector.collectedEntities())) {
            if (Filter(entity)) {
                _passed.Append(entity);
            }
        }
        _collector.ClearCollectedEntities();
        if (!_passed.empty()) {
            DoExecute(Entities<E>(_passed));
        }
    }

    void Activate() override { _collector.Activate(); }
    void Deactivate() override { _collector.Deactivate(); }
    void Clear() override { _collector.ClearCollectedEntities(); }

protected:
    /// Also sees entities that have left the group since, and destroyed ones, which have no components.
    virtual bool Filter(const E& entity) const = 0;
    /// The entities in the order first collected; never empty.
    virtual void DoExecute(const Entities<E>& entities) = 0;

private:
    Collector _collector;
    EntityList _passed;
};

}  // namespace platform::ecs
