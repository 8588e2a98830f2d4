/*
 * Drives started routines through `Run` records that the list here shares with the handles. Each
 * pass steps the runs that are due, and a step stores the wait that later passes test.
 */
#include "platform/scene/routine_scheduler.h"

#include <optional>

#include "platform/host/clock.h"
#include "platform/host/guard.h"

namespace platform {

struct RoutineHandle::Run {
    /// The body's locals may do anything as they die, so the run is over by then, and the owner still alive.
    void End() {
        stopped = true;
        // A coroutine may only be destroyed while suspended, so a stop from inside the body leaves
        // this to the `End` call in `Step`.
        if (!stepping) {
            const Ref<Behaviour> lastOwner = std::move(owner);
            std::exchange(body, std::nullopt);
        }
    }

    Ref<Behaviour> owner;
    std::optional<Routine> body;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    double secondsLeft = 0;
    std::int64_t frameOfLastStep = 0;
    bool stepping = false;
    bool stopped = false;
};

bool RoutineHandle::isRunning() const {
    return _run && !_run->stopped;
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<Run> run = _run) {
        run->End();
    }
}

RoutineHandle RoutineScheduler::Add(Ref<Behaviour> owner, Routine routine) {
    return RoutineHandle(_runs.emplace_back(std::make_shared<Run>(Run{std::move(owner), std::move(routine)})));
}

template <class IsDue>
void RoutineScheduler::Resume(IsDue isDue) {
    // A step may add runs and reallocate the list, hence the index and the count taken beforehand:
    // additions wait for a later pass.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        Run& run = *_runs[i];
        // An ended run has no owner, so `stopped` is tested first. `isDue` comes last because it
        // may count time down, which thus pauses while the owner is inactive.
        if (!run.stopped && run.owner->object().isActiveInHierarchy() && isDue(run)) {
            Step(run);
        }
    }
    std::erase_if(_runs, [](const std::shared_ptr<Run>& run) { return run->stopped && !run->stepping; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    // A wait of a whole number of frames must not overrun by one through the rounding of floats.
    constexpr double kTolerance = 1e-5;
    Resume([this](Run& run) {
        if (run.waitsFor == Wait::Kind::EndOfFrame || run.frameOfLastStep == _clock.frameCount()) {
            return false;
        }
        // At 0.25 s a frame, a wait of 0.5 s drops to 0.25, then to 0, and is due on the second
        // frame.
        run.secondsLeft -= _clock.deltaTime();
        return !(run.secondsLeft > kTolerance);
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    Resume([](const Run& run) { return run.waitsFor == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::Step(Run& run) {
    const Wait* wait = nullptr;
    run.stepping = true;
    Guarded([&] { wait = run.body->Step(run.stopped); });
    run.stepping = false;
    if (!wait || run.stopped) {
        run.End();
        return;
    }
    run.waitsFor = wait->kind;
    run.secondsLeft = wait->seconds;
    run.frameOfLastStep = _clock.frameCount();
}

}  // namespace platform
