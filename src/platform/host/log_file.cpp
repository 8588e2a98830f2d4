/*
 * Copies console lines into a file from construction to destruction. Until Open succeeds, lines
 * gather in memory; then they go straight to the descriptor. Any failure ends in GiveUp, after
 * which OnLine drops what comes. The pair of _isKeeping and _descriptor tells these three states
 * apart.
 */
#include "platform/host/log_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/format.h"
#include "base/text.h"
#include "platform/storage/local_fault.h"

namespace platform {
namespace {

std::string FaultOf(int error, const Path& file) {
    // Errors that LocalFault does not classify fall back to the system's own text.
    const LocalFault fault = LocalFault::Of(error, file, LocalFault::Use::Write);
    return fault ? fault.description() : Concat(file.string(), ": ", std::strerror(error));
}

}  // namespace

LogFile::LogFile() : _listener([this](LogLevel level, std::string_view line) { OnLine(level, line); }) {
    Console::lineWritten().Add(_listener);
}

LogFile::~LogFile() {
    // The handler captures this object, so it must be gone from the event before the members are.
    Console::lineWritten().Remove(_listener);
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

void LogFile::Open(const Path& dataFolder) {
    _path = dataFolder / kName;
    // Only a file is moved aside or written over: a pipe or a folder in its place is told, and left as it is.
    if (const LocalFault fault = LocalFault::OfFilePlace(_path)) {
        GiveUp(fault.description());
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(_path, error)) {
        // The rename replaces an older previous log, so one earlier run is kept.
        std::filesystem::rename(_path, dataFolder / kPreviousName, error);
        if (error) {
            GiveUp(FaultOf(error.value(), dataFolder / kPreviousName));
            return;
        }
    }
    // Not blocking: what comes into the place meanwhile is not waited on, and refused as no plain file.
    _descriptor = open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_descriptor < 0) {
        GiveUp(FaultOf(errno, _path));
        return;
    }
    struct stat opened {};
    // The descriptor is already open here; GiveUp closes it.
    if (fstat(_descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        GiveUp(LocalFault{LocalFault::Kind::NotAFile, _path}.description());
        return;
    }
    // The lines are moved out first because a failing Append reaches GiveUp, which clears _kept
    // during this loop. The remaining calls then return at the descriptor check.
    for (auto& [level, line] : std::exchange(_kept, {})) {
        Append(level, line);
    }
}

void LogFile::OnLine(LogLevel level, std::string_view line) {
    if (!_isKeeping) {
        return;
    }
    if (_descriptor < 0) {
        _kept.emplace_back(level, line);
        return;
    }
    Append(level, line);
}

void LogFile::Append(LogLevel level, std::string_view line) {
    if (_descriptor < 0) {
        return;
    }
    const char* mark = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    try {
        WriteWhole(_descriptor, Concat(mark, EscapeControls(line), "\n"), "write", _path);
    } catch (const FileException& failure) {
        LocalFault fault = LocalFault::Of(failure.error(), failure.path(), LocalFault::Use::Write);
        if (!fault) {
            fault = LocalFault::OfWriting(std::error_code(failure.error(), std::generic_category()),
                                          _path.parent_path(), _path);
        }
        GiveUp(fault.description());
    }
}

void LogFile::GiveUp(const std::string& why) {
    // Cleared before the warning below, which is itself a console line and would otherwise be kept
    // in memory.
    _isKeeping = false;
    _kept.clear();
    if (_descriptor >= 0) {
        close(_descriptor);
        _descriptor = -1;
    }
    Console::Warning(Concat("The game's log is not kept in ", _path.string(), ": ", why));
}

}  // namespace platform
