// Work that is done ahead of play, so that play does not stutter.
#pragma once

#include <vector>

#include "app/model/application_error_code.h"
#include "core/injection/container.h"
#include "platform/scene/routine.h"

namespace calverin {

class IApplicationManager;
class IAutoPoolablePool;
class ICoroutineRunner;
class ITimeManager;

/// Works through a list of small steps, spending about one frame's time on them in each frame.
class ProgressByFrameTaskBase : public ApplicationProgressTask {
protected:
    ProgressByFrameTaskBase(ICoroutineRunner& runner, ITimeManager& timeManager,
                            IApplicationManager& applicationManager)
        : _runner(runner), _timeManager(timeManager), _applicationManager(applicationManager) {}

    /// The steps, in order. They may capture `this`, report progress and end the task.
    virtual std::vector<Action> GetExecutor() = 0;
    virtual void AllExecutorsCompleted() { Succeed(); }

    void DoExecute() override;
    void OnComplete() override;

private:
    Routine RunSteps();
    int FrameBudgetMilliseconds() const;

    ICoroutineRunner& _runner;
    ITimeManager& _timeManager;
    IApplicationManager& _applicationManager;
    RoutineHandle _coroutine;
};

/// Fills the pool with the composites and calls that the common task factory hands out, and the tweens that the main
/// preloader takes before start-up fills the pool.
class CommonTaskFactoryFillPoolTask final : public ApplicationTask {
public:
    using Inject = Deps<IAutoPoolablePool>;
    explicit CommonTaskFactoryFillPoolTask(IAutoPoolablePool& pool) : _pool(pool) {}

private:
    void DoExecute() override;

    IAutoPoolablePool& _pool;
};

}  // namespace calverin
