#include "base/console.h"

#include <cstdio>

#include "base/text.h"

namespace platform {
namespace {

Echo consoleEcho = Echo::Everything;

void Print(LogLevel level, std::string_view line) {
    PrintErrorLine(level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "", line);
}

/// `line`, or where it is too long, its beginning in `cut`: too long as it is shown, with its controls escaped.
std::string_view Bounded(std::string_view line, std::string& cut) {
    // No byte takes more than four once escaped.
    constexpr std::size_t kSurelyShort = Console::kMaxLineBytes / 4;
    if (line.size() <= kSurelyShort) {
        return line;
    }
    cut = CutText(line, Console::kMaxLineBytes, TextMeasure::Escaped);
    return cut;
}

}  // namespace

void PrintErrorLine(std::string_view mark, std::string_view line) {
    // A line may quote what came from outside: a name, a script's message, a file's contents.
    const std::string shown = EscapeControls(line);
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(mark.size()), mark.data(), static_cast<int>(shown.size()),
                 shown.data());
}

void Console::Write(LogLevel level, std::string_view whole) {
    std::string cut;
    const std::string_view line = Bounded(whole, cut);
    if (consoleEcho == Echo::Everything || (consoleEcho == Echo::Notices && level != LogLevel::Info)) {
        Print(level, line);
    }
    lineWritten().Raise(level, line);
}

void Console::Log(LogLevel level, std::string_view whole) {
    std::string cut;
    const std::string_view line = Bounded(whole, cut);
    if (consoleEcho == Echo::Everything) {
        Print(level, line);
    }
    lineWritten().Raise(level, line);
}

Event<LogLevel, std::string_view>& Console::lineWritten() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

Echo Console::SetEcho(Echo echo) {
    return std::exchange(consoleEcho, echo);
}

}  // namespace platform
