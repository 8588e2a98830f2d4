/*
 * Spreads a list of steps over frames with a coroutine, and fills the pool in one go. `DoExecute`
 * starts `RunSteps`, which yields whenever the frame's budget is spent, and `OnComplete`
 * interrupts it. The execution number tells one run of a task from the next, so that an old run
 * can't go on in a restarted task.
 */
#include "app/model/preparation_tasks.h"

#include "app/engine/application_manager.h"
#include "app/engine/coroutine_runner.h"
#include "app/time/time_manager.h"
#include "core/feature/common_task_factory.h"
#include "presentation/animation/basic_animations.h"

namespace calverin {

void ProgressByFrameTaskBase::DoExecute() {
    const std::uint32_t execution = executionNumber();
    RoutineHandle coroutine = _runner.InvokeCoroutine(RunSteps());
    // Steps may already have run inside `InvokeCoroutine` and ended or restarted the task. Storing
    // the handle then would keep a finished run, or overwrite the handle of the newer one.
    if (isWorkingPhase() && executionNumber() == execution) {
        _coroutine = std::move(coroutine);
    }
}

Routine ProgressByFrameTaskBase::RunSteps() {
    // Keeps the task alive while its coroutine runs, even if a step drops the last other
    // reference.
    const Ref<ITask> alive = Self<ITask>(this);
    const std::uint32_t execution = executionNumber();
    const std::vector<Action> steps = GetExecutor();
    const int budget = FrameBudgetMilliseconds();
    std::optional<DateTime> frameStart;
    for (const Action& step : steps) {
        step();
        if (!isWorkingPhase() || executionNumber() != execution) {
            co_return;
        }
        // By the game's clock, which never runs back.
        const DateTime now = _timeManager.currentTime();
        frameStart = frameStart.value_or(now);
        // The frame's time counts from the end of its first step. With a budget of 16, steps that
        // end at 0, 10 and 17 ms all run in one frame, and the fourth waits for the next.
        if ((now - *frameStart).totalMilliseconds() >= budget) {
            frameStart.reset();
            co_await NextFrame();
        }
    }
    AllExecutorsCompleted();
}

int ProgressByFrameTaskBase::FrameBudgetMilliseconds() const {
    constexpr int kUsualDisplayRate = 60;
    const int rate = _applicationManager.targetFrameRate();
    // Whole milliseconds: 60 gives 16 and 30 gives 33. A rate of 0 or less counts as 60, which
    // also avoids dividing by zero.
    return 1000 / (rate > 0 ? rate : kUsualDisplayRate);
}

void ProgressByFrameTaskBase::OnComplete() {
    _runner.InterruptCoroutine(std::exchange(_coroutine, {}));
    ApplicationProgressTask::OnComplete();
}

void CommonTaskFactoryFillPoolTask::DoExecute() {
    // The main preloader shows with tweens as the controllers are set up, before start-up fills the pool for the rest.
    constexpr int kPreloaderTweens = 5;
    CommonTaskFactory::FillPool(_pool);
    _pool.Fill<TweenAnimation>(kPreloaderTweens);
    Succeed();
}

}  // namespace calverin
