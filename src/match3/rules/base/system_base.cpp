/*
 * Keeps a flag that catches a second setup or a use before the first, and turns any number of
 * triggers into one run.
 */
#include "match3/rules/base/system_base.h"

namespace calverin {

void SystemBase::SetupComplete(bool checkSetup) {
    if (_setupCompleted && checkSetup) {
        throw InvalidOperationException("Setup already done");
    }
    _setupCompleted = true;
}

void SystemBase::CheckIsSetupCompleted() const {
    if (!_setupCompleted) {
        throw InvalidOperationException(typeName() + " hasn't been setup yet!");
    }
}

void ObservingSystem::Execute() {
    if (_observer.count() != 0) {
        // Cleared before the work, so that what DoExecute itself sets off is kept for the next
        // pass.
        _observer.ClearCollectedEntities();
        DoExecute();
    }
}

std::string ObservingSystem::ToString() const {
    return "ObservingSystem(" + typeName() + ")";
}

ExecuteCleanupSystem::ExecuteCleanupSystem(Ref<ecs::System> cleanupSystem)
    : _cleanupSystem(Require(std::move(cleanupSystem), "cleanupSystem")) {}

}  // namespace calverin
