/*
 * Tags log lines and hold reasons with the run-time type name and the calling function, and guards
 * set-up with one flag.
 */
#include "core/feature/log_source.h"

namespace calverin {

void LogSource::LogInfo(std::string_view message, std::string_view caller) const {
    LogUtil::Info(message, typeName(), caller);
}

void LogSource::LogWarn(std::string_view message, std::string_view caller) const {
    LogUtil::Warn(message, typeName(), caller);
}

void LogSource::LogError(std::string_view message, std::string_view caller) const {
    LogUtil::Error(message, typeName(), caller);
}

// For type "Door", caller "Open" and message "locked" this gives "Door#Open locked"; without a
// message, "Door#Open".
std::string LogSource::GetReason(std::string_view message, std::string_view caller) const {
    return Concat(typeName(), "#", caller, message.empty() ? "" : " ", message);
}

void SetupState::SetupComplete(bool checkSetup) {
    if (_setupCompleted && checkSetup) {
        throw InvalidOperationException("Setup already done");
    }
    // If this throws during a first set-up, the flag stays false and set-up can be repeated.
    Initialize();
    _setupCompleted = true;
}

void SetupState::CheckIsSetupCompleted() const {
    if (!_setupCompleted) {
        throw InvalidOperationException(typeName() + " hasn't been setup yet!");
    }
}

}  // namespace calverin
