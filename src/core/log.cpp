#include "core/log.h"

#include "core/deferred_log.h"

namespace calverin {
namespace {

Ref<ILogger> installedLogger;
thread_local std::vector<std::pair<DeferredLog::Level, std::string>>* deferredLines = nullptr;

void ForwardToLogger(DeferredLog::Level level, std::string_view message) {
    if (deferredLines) {
        deferredLines->emplace_back(level, message);
        return;
    }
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

void DeferredLog::Collect(const std::function<void()>& work) {
    // A collection inside another one hands the thread back to the outer one, also when the work throws.
    struct Scope {
        ~Scope() { deferredLines = outer; }
        decltype(deferredLines) outer;
    } scope{std::exchange(deferredLines, &_lines)};
    work();
}

void DeferredLog::Flush() {
    for (const auto& [level, message] : std::exchange(_lines, {})) {
        ForwardToLogger(level, message);
    }
}

}  // namespace calverin
