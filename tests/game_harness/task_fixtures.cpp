/*
 * Gives tests a container with the core bound, and ways to start a task and look at its end.
 * TestContainer binds and fills the pool, ScriptedTask leaves its end to the test, and Outcome
 * keeps what a completion callback receives. The input helpers at the end join a task to the input
 * controller.
 */
#include "game_harness/task_fixtures.h"

#include "app/input/input_controller.h"
#include "app/input/input_view.h"
#include "core/feature/core_bindings.h"
#include "platform/scene/scene.h"
#include "support/pool/pool_bindings.h"

namespace calverin {

void BindTaskBases(IDependencyContrainer& container) {
    BindPools(container);
    BindCore(container);
}

TestContainer::TestContainer() {
    const auto injection = Make<DependencyInjectionComponent>(&BindTaskBases);
    injection->SetupContainers(*_container);
    injection->SetupDependencies();
    // The pool comes out of the container, so this has to follow the binding above.
    CommonTaskFactory::FillPool(_container->Shared<IAutoPoolablePool>());
}

TestContainer::~TestContainer() {
    // The body of a destructor runs before the members go, so the tasks are abandoned while the
    // container and the texts still exist.
    Task::AbandonRunning();
}

void ScriptedTask::DoExecute() {
    ++executions;
    onExecute();
}

Outcome::Outcome(const Ref<ITask>& task) {
    task->Execute(callback());
}

DidComplete Outcome::callback() const {
    // The callback shares the slot and does not point to the Outcome, so it may run after the
    // Outcome is gone. A second call replaces the first result.
    return [kept = _result](const Result& result) { *kept = result; };
}

int Outcome::code() const {
    return !isDone() ? -2 : error() ? error()->code() : -1;
}

void SetupInputView(IInputController& input, platform::Scene& scene) {
    struct Nowhere final : ILocationCameraProvider, IInputBlocker {
        Ref<Camera> FindLocationCamera() const override { return nullptr; }
        bool CheckBlockPosition(const Vec3& /*position*/) const override { return false; }
    };
    // It is static because the controller is given plain references, which may be used after this
    // call returns.
    static const Ref<Nowhere> nowhere = Make<Nowhere>();
    input.Setup(scene.Create("Input")->AddComponent<InputView>(), *nowhere, *nowhere);
}

Outcome ExecuteAsTappedAction(IInputController& input, const Ref<ITask>& task) {
    TaskHandle action = task;
    const Action interruptWhenLocked = [&] {
        if (!input.enabled()) {
            action.Interrupt();
        }
    };
    input.AddInteractionChangeHandler(interruptWhenLocked);
    // A task that ends twice throws, and the handler must not outlive this frame.
    struct Unlisten {
        ~Unlisten() { input.RemoveInteractionChangeHandler(handler); }
        IInputController& input;
        const Action& handler;
    } unlisten{input, interruptWhenLocked};
    // The task starts only now, with the handler already listening, and `unlisten` removes the
    // handler on return, even when the start throws.
    const Outcome outcome(task);
    return outcome;
}

}  // namespace calverin
