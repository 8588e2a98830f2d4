// The log of the process. Lines go to the standard error stream, with their controls escaped, and as they are to
// whoever listens. Main thread only.
#pragma once

#include <string_view>

#include "base/enum.h"
#include "base/event.h"

namespace platform {

NAMED_ENUM(LogLevel, Info, Warning, Error);

class Console {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    static Event<LogLevel, std::string_view>& lineWritten();

    /// Whether lines are printed; listeners hear them either way. Returns the setting that it replaced.
    static bool SetEcho(bool echo);
};

}  // namespace platform
