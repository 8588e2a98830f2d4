// A headless engine whose container has the engine's managers and their controllers, with the time controller set up.
#pragma once

#include "app/engine/engine_bindings.h"
#include "game_harness/log_capture.h"
#include "game_harness/task_fixtures.h"
#include "harness/engine_fixture.h"

namespace calverin {

class ManagersFixture : public EngineFixture {
protected:
    explicit ManagersFixture(EngineOptions options = {}) : EngineFixture(std::move(options)) {
        RegisterEngineBehaviours(engine().behaviours());
        BindEngineManagers(*container);
        BindEngineControllers(*container);
        SetupTimeController(*container);
    }

    template <class T>
    T& Get() {
        return container->Shared<T>();
    }

    /// Makes the wall clock jump, as a person sets it, and runs a frame.
    void Skip(std::int64_t milliseconds) {
        engine().time().setUnixMilliseconds(engine().time().unixMilliseconds() + milliseconds);
        Step();
    }
    /// Lets real time pass, and runs a frame.
    void Pass(std::int64_t milliseconds) {
        engine().time().PassRealTime(static_cast<double>(milliseconds) / 1000);
        Step();
    }

    LogCapture log;
    TestContainer container;
};

}  // namespace calverin
