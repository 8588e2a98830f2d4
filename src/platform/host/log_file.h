// The game's log in a file of the data folder: every line of the console, the developer's among them, which the
// terminal leaves out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/console.h"
#include "base/files.h"

namespace platform {

class LogFile {
public:
    /// The file's name in the data folder, and that of the one that the start before wrote.
    static constexpr std::string_view kName = "calverin.log";
    static constexpr std::string_view kPreviousName = "calverin.previous.log";

    /// Keeps the lines from here on until `Open`.
    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Once the game holds `dataFolder`: moves the last start's log aside, writes the lines kept so far to a new one,
    /// and every later line as it comes. What keeps the file from being written is told once, and the lines go on
    /// unwritten.
    void Open(const Path& dataFolder);

private:
    void OnLine(LogLevel level, std::string_view line);
    void Append(LogLevel level, std::string_view line);
    /// Tells why the log is not kept, once, and keeps no more lines.
    void GiveUp(const std::string& why);

    Event<LogLevel, std::string_view>::Handler _listener;
    std::vector<std::pair<LogLevel, std::string>> _kept;
    bool _isKeeping = true;
    int _descriptor = -1;
    Path _path;
};

}  // namespace platform
