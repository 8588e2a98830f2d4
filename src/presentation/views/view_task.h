// The base of the tasks that move or animate views over several frames.
#pragma once

#include "core/feature/task_base.h"
#include "platform/scene/routine.h"

namespace calverin {

class IApplicationManager;
class ICoroutineRunner;

/// The seconds of one frame at the target rate: a move or a zoom that takes no longer is made at once.
float FrameTolerance(const IApplicationManager& applicationManager);

/// A family takes it as the base of its `DomainTask`, wrapped in `Poolable` if it is pooled.
class ViewTask : public TaskBase {
public:
    ViewTask(IApplicationManager& applicationManager, ICoroutineRunner& coroutineRunner)
        : _applicationManager(applicationManager), _coroutineRunner(coroutineRunner) {}

protected:
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& coroutine);
    float GetTolerance() const { return FrameTolerance(_applicationManager); }

private:
    IApplicationManager& _applicationManager;
    ICoroutineRunner& _coroutineRunner;
};

}  // namespace calverin
