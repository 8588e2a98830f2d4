// What every step of start-up runs inside, and the steps that only move the bar.
#pragma once

#include "app/model/application_error_code.h"
#include "app/model/application_start_stage.h"

namespace calverin {

/// Turns an exception that escapes a step into a failed start-up, which the player is told of. Without it the preloader
/// would wait for ever.
class StartupStep final : public ApplicationProgressTask {
public:
    void Setup(Ref<ITask> step);

    std::string ToString() const override { return Concat("StartupStep{", _step, "}"); }

private:
    void DoExecuteIfSetup() override;
    void OnStepComplete(const TaskResult& result);

    Ref<ITask> _step;
};

class EmptyStartupTask : public ApplicationTask {
private:
    void DoExecute() override { Succeed(); }
};

class ApplicationStartStagePassed final : public EmptyStartupTask {
public:
    void Setup(ApplicationStartStage /*stage*/) { SetupComplete(); }
};

/// The name tables of the enumerations are made by the compiler.
class StartupInitializeStaticsTask final : public EmptyStartupTask {};

/// Each script gets an interpreter of its own, which is given the host's functions when it is made.
class StartupInitializeESTask final : public EmptyStartupTask {};

}  // namespace calverin
