// The log of the process. Lines go to the standard error stream, with their controls escaped, and as they are to
// whoever listens. Main thread only.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/enum.h"
#include "base/event.h"

namespace platform {

NAMED_ENUM(LogLevel, Info, Warning, Error);

/// Which lines the standard error stream shows.
enum class Echo {
    /// None.
    Nothing,
    /// The warnings and errors that the platform tells the player, and none of the game's log.
    Notices,
    /// Every line.
    Everything,
};

/// Writes `mark` and then `line`, with its controls escaped, as one line of the standard error stream: the form of each
/// line that a program tells its user there, whatever the line quotes.
void PrintErrorLine(std::string_view mark, std::string_view line);

class Console {
public:
    /// The most that a line holds, with its controls escaped as it is shown: a longer one is cut, with its length
    /// told, before anyone sees it.
    static constexpr std::size_t kMaxLineBytes = 16 << 10;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    /// A line that the platform tells: a notice for the player when it is a warning or an error.
    static void Write(LogLevel level, std::string_view line);
    /// A line of the game's log, for whoever looks into the log: the developer's, never a notice.
    static void Log(LogLevel level, std::string_view line);

    static Event<LogLevel, std::string_view>& lineWritten();

    /// Which lines are printed; listeners hear every line either way. Returns the setting that it replaced.
    static Echo SetEcho(Echo echo);
};

}  // namespace platform
