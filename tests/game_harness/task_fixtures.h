// For tests of anything built from tasks: a container with the core in it, a task that the test ends, and a way to
// keep a result.
#pragma once

#include <memory>

#include "core/feature/common_task_factory.h"
#include "core/injection/dependency_container.h"
#include "game_harness/test_texts.h"

namespace platform {
class Scene;
}  // namespace platform

namespace calverin {

class IInputController;

/// The pool of reusable objects and the common task factory, bound as the game binds them first.
void BindTaskBases(IDependencyContrainer& container);

/// A container with the pool and the common task factory, and texts for tasks to fail with. When it goes, tasks that
/// are still running are abandoned.
class TestContainer {
public:
    TestContainer();
    TestContainer(const TestContainer&) = delete;
    TestContainer& operator=(const TestContainer&) = delete;
    ~TestContainer();

    IDependencyContrainer& operator*() const { return *_container; }
    IDependencyContrainer* operator->() const { return _container.get(); }

    ICommonTaskFactory& tasks() const { return _container->Shared<ICommonTaskFactory>(); }
    TestTexts& texts() { return _texts; }

private:
    TestTexts _texts;
    Ref<DependencyContainer> _container = Make<DependencyContainer>();
};

/// Runs until the test ends it.
class ScriptedTask final : public ProgressTask {
public:
    using ProgressReporter::SetProgress;
    using Task::CompleteExactlyAs;
    using Task::ExecuteChildTask;
    using Task::ExecuteChildTaskAndComplete;
    using Task::Fail;
    using Task::Succeed;

    /// Runs at each start.
    Action onExecute;
    int executions = 0;
    int disposals = 0;

private:
    void DoExecute() override;
    void DoManagedDispose() override { ++disposals; }
};

/// Keeps the result that its callback is given.
class Outcome {
public:
    Outcome() = default;
    /// Executes the task.
    explicit Outcome(const Ref<ITask>& task);

    DidComplete callback() const;

    bool isDone() const { return _result->has_value(); }
    bool succeeded() const { return isDone() && !error(); }
    Ref<Error> error() const { return isDone() ? (*_result)->error() : nullptr; }
    const ResultData& data() const { return _result->value().data(); }

    /// The error's code; -1 for a success and -2 before the end.
    int code() const;

private:
    std::shared_ptr<std::optional<Result>> _result = std::make_shared<std::optional<Result>>();
};

/// Gives the input controller a view in the scene, over no location and blocked nowhere, so that `isEventInputEnabled`
/// tells whether anybody still holds the UI's event input off.
void SetupInputView(IInputController& input, platform::Scene& scene);

/// Executes the task as the game runs a tapped object's action, which the location's input going off interrupts: if
/// the task switches the input off as it starts, it is interrupted right there, once. Past the start, nothing listens.
Outcome ExecuteAsTappedAction(IInputController& input, const Ref<ITask>& task);

}  // namespace calverin
