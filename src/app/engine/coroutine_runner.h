// Runs routines for those who are no behaviour themselves. platform/scene/routine.h shows how one is written.
#pragma once

#include "platform/scene/behaviour.h"

namespace calverin {

class ICoroutineRunner : public virtual Object {
public:
    /// The first step runs inside this call. The routine does not keep the object that it is a member of alive.
    virtual RoutineHandle InvokeCoroutine(Routine routine) = 0;
    /// Does nothing for an empty handle, or for a routine that has ended.
    virtual void InterruptCoroutine(const RoutineHandle& coroutine) = 0;
};

class CoroutineRunnerComponent final : public Behaviour, public ICoroutineRunner {
public:
    RoutineHandle InvokeCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void InterruptCoroutine(const RoutineHandle& coroutine) override { coroutine.Stop(); }
};

}  // namespace calverin
