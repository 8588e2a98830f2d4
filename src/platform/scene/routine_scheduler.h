// Keeps the started routines, and resumes each, in the order of their starting, when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {

class Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}

    RoutineHandle Add(Ref<Behaviour> owner, Routine routine);
    /// Runs the first step of a routine that has just been added.
    void Begin(const RoutineHandle& routine) { Step(*routine._run); }

    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

private:
    using Run = RoutineHandle::Run;

    template <class IsDue>
    void Resume(IsDue isDue);
    void Step(Run& run);

    const Clock& _clock;
    std::vector<std::shared_ptr<Run>> _runs;
};

}  // namespace platform
