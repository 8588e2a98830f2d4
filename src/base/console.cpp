#include "base/console.h"

#include <cstdio>

namespace platform {
namespace {

bool consoleEcho = true;

}  // namespace

void Console::Write(LogLevel level, std::string_view line) {
    if (consoleEcho) {
        const char* mark = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", mark, static_cast<int>(line.size()), line.data());
    }
    lineWritten().Raise(level, line);
}

Event<LogLevel, std::string_view>& Console::lineWritten() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

bool Console::SetEcho(bool echo) {
    return std::exchange(consoleEcho, echo);
}

}  // namespace platform
