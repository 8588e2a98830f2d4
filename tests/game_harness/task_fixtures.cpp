#include "game_harness/task_fixtures.h"

#include "core/feature/core_bindings.h"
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
    CommonTaskFactory::FillPool(_container->Shared<IAutoPoolablePool>());
}

TestContainer::~TestContainer() {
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
    return [kept = _result](const Result& result) { *kept = result; };
}

int Outcome::code() const {
    return !isDone() ? -2 : error() ? error()->code() : -1;
}

}  // namespace calverin
