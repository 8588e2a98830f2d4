// Where the tasks of a run go: into the innermost open composite, or else into the run's root sequence.
#pragma once

#include <vector>

#include "core/tasks/composite_task.h"

namespace calverin {

class CompositeStack {
public:
    explicit CompositeStack(Ref<ICompositeTask> root) : _composites{std::move(root)} {}

    const Ref<ICompositeTask>& root() const { return _composites.front(); }

    void AddTask(Ref<ITask> task);

    /// Runs the script's function with `composite` open, and gives that back unless nothing went into it. An error of
    /// the function is logged under `method`; what it had added until then stays.
    Ref<ICompositeTask> Fill(Ref<ICompositeTask> composite, const Action& scriptAction,
                             std::string_view method = __builtin_FUNCTION());

    /// Fills the composite, and adds it as one task.
    void Nest(Ref<ICompositeTask> composite, const Action& scriptAction,
              std::string_view method = __builtin_FUNCTION());

private:
    std::vector<Ref<ICompositeTask>> _composites;
};

}  // namespace calverin
