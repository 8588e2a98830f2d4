#include "core/log.h"

#include "core/deferred_log.h"

#include <algorithm>

namespace calverin {
namespace {

Ref<ILogger> installedLogger;
/// The innermost collection of this thread.
thread_local DeferredLog* collecting = nullptr;

void ForwardToLogger(DeferredLog::Level level, std::string_view message) {
    if (DeferredLog::Take(level, message)) {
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
    // Collecting again within its own work, it simply goes on collecting.
    for (const DeferredLog* collection = collecting; collection; collection = collection->_outer) {
        if (collection == this) {
            work();
            return;
        }
    }
    // A collection inside another one hands the thread back to the outer one, also when the work throws.
    struct Scope {
        ~Scope() {
            collecting = collection._outer;
            collection._outer = nullptr;
        }
        DeferredLog& collection;
    } scope{*this};
    _outer = std::exchange(collecting, this);
    work();
}

bool DeferredLog::Take(Level level, std::string_view message) {
    for (DeferredLog* collection = collecting; collection; collection = collection->_outer) {
        if (collection->Holds(level)) {
            collection->_lines.emplace_back(level, message);
            return true;
        }
    }
    return false;
}

bool DeferredLog::Holds(Level level) const {
    return _heldLevels.empty() || std::find(_heldLevels.begin(), _heldLevels.end(), level) != _heldLevels.end();
}

void DeferredLog::Flush() {
    for (const auto& [level, message] : std::exchange(_lines, {})) {
        ForwardToLogger(level, message);
    }
}

}  // namespace calverin
