#include "core/log.h"

namespace calverin {
namespace {

Ref<ILogger> installedLogger;

void ForwardToLogger(void (ILogger::*level)(std::string_view), std::string_view message) {
    // The copy keeps a logger alive that is replaced while it writes.
    if (const Ref<ILogger> logger = installedLogger) {
        ((*logger).*level)(message);
    }
}

}  // namespace

void ULog::SetLogger(Ref<ILogger> logger) {
    installedLogger = std::move(logger);
}

Ref<ILogger> ULog::GetLogger() {
    return installedLogger;
}

void ULog::Trace(std::string_view message) {
    ForwardToLogger(&ILogger::Trace, message);
}

void ULog::Debug(std::string_view message) {
    ForwardToLogger(&ILogger::Debug, message);
}

void ULog::Info(std::string_view message) {
    ForwardToLogger(&ILogger::Info, message);
}

void ULog::Warn(std::string_view message) {
    ForwardToLogger(&ILogger::Warn, message);
}

void ULog::Error(std::string_view message) {
    ForwardToLogger(&ILogger::Error, message);
}

void ULog::Fatal(std::string_view message) {
    ForwardToLogger(&ILogger::Fatal, message);
}

}  // namespace calverin
