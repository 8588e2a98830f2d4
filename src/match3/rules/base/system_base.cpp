#include "match3/rules/base/system_base.h"

#include "support/log/log_util.h"

namespace calverin {

void SystemLog::LogInfo(std::string_view message, std::string_view caller) const {
    LogUtil::Info(message, typeName(), caller);
}

void SystemLog::LogWarn(std::string_view message, std::string_view caller) const {
    LogUtil::Warn(message, typeName(), caller);
}

void SystemLog::LogError(std::string_view message, std::string_view caller) const {
    LogUtil::Error(message, typeName(), caller);
}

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
