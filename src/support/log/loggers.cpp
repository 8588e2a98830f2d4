/*
 * Stamps messages with the local time and frame number and writes them to the console. Warnings
 * and errors first go through virtual hooks, which are empty in the base logger and which the main
 * logger uses to feed diagnostics and then analytics. Lines can still be written when no engine is
 * running or diagnostics has gone.
 */
#include "support/log/loggers.h"

#include <chrono>

#include "base/console.h"
#include "base/format.h"
#include "base/time_zone.h"
#include "outward/analytics/analytics.h"
#include "platform/host/engine.h"
#include "support/diagnostics/diagnostic_log.h"

namespace calverin {
namespace {

constexpr std::string_view kFatalPrefix = "[FATAL] ";

std::int64_t SystemUnixMilliseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

DateTime LocalTimeOf(std::int64_t unixMilliseconds) {
    const DateTime moment = DateTime::FromUnixMilliseconds(unixMilliseconds);
    // The offset is looked up for the moment itself, so each stamp gets the one in force at that
    // time.
    return moment + LocalOffsetAt(moment);
}

/// Logging must work before analytics exists and after it has gone.
template <class Send>
void CountInAnalytics(Send send) {
    try {
        send(SAnalytics::app());
    } catch (const std::exception& failure) {
        // Goes straight to the console, because a warning through the main logger would count in
        // analytics again and could repeat without end.
        Console::Log(LogLevel::Warning, Concat("Analytics send failed: ", failure));
    }
}

}  // namespace

void DebugLogger::Trace(std::string_view message) {
    Console::Log(LogLevel::Info, FormatLog(message));
}

void DebugLogger::Debug(std::string_view message) {
    Console::Log(LogLevel::Info, "[DEBUG] " + FormatLog(message));
}

void DebugLogger::Info(std::string_view message) {
    Console::Log(LogLevel::Info, "[INFO] " + FormatLog(message));
}

void DebugLogger::Warn(std::string_view message) {
    WarningOccur(message);
    Console::Log(LogLevel::Warning, FormatLog(message));
}

void DebugLogger::Error(std::string_view message) {
    ErrorOccur(message, false);
    Console::Log(LogLevel::Error, FormatLog(message));
}

void DebugLogger::Fatal(std::string_view message) {
    ErrorOccur(message, true);
    Console::Log(LogLevel::Error, Concat(kFatalPrefix, FormatLog(message)));
}

std::string DebugLogger::FormatLog(std::string_view message) {
    // Without a running engine, the system clock and frame 0 take its place.
    Engine* const running = Engine::CurrentOrNull();
    const DateTime now = LocalTimeOf(running ? running->time().unixMilliseconds() : SystemUnixMilliseconds());
    // The milliseconds are padded to three digits, so 42 is written as 042.
    return Format("[{0}.{1:D3}, {2}] {3}", now, now.millisecond(), running ? running->time().frameCount() : 0, message);
}

MainLogger::MainLogger(const Ref<IDiagnosticLog>& diagnostics)
    : _diagnostics(Require(diagnostics, "diagnosticController")) {}

void MainLogger::WarningOccur(std::string_view message) {
    if (const auto diagnostics = _diagnostics.Lock()) {
        diagnostics->LogWarning(message);
    }
    CountInAnalytics([](auto& app) { app.WarningOccur(); });
}

void MainLogger::ErrorOccur(std::string_view message, bool fatal) {
    if (const auto diagnostics = _diagnostics.Lock()) {
        const std::string text = Concat(fatal ? kFatalPrefix : "", message);
        // The event is logged before the report is requested, so that the error is already among
        // the events when the request is made.
        diagnostics->LogError(text);
        diagnostics->ErrorOccur(text);
    }
    CountInAnalytics([fatal](auto& app) { app.ErrorOccur(fatal); });
}

}  // namespace calverin
