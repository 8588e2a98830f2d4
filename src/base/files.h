// Whole files, read and written. Failures throw `IoException`, naming the file and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/exceptions.h"

namespace platform {

using Path = std::filesystem::path;

/// A call of the system on a file that failed, with the reason that the system gave: whoever tells the player of it
/// finds there whether the file, a folder on its way or the system itself is at fault.
class FileException : public IoException {
public:
    FileException(std::string message, int error, Path path)
        : IoException(std::move(message)), _error(error), _path(std::move(path)) {}

    /// The `errno` of the failed call.
    int error() const { return _error; }
    const Path& path() const { return _path; }

private:
    int _error;
    Path _path;
};

/// Throws `FileException`.
std::string ReadFile(const Path& path);

/// What `ReadPlainFile` throws for a file that is damaged as a whole, whatever it holds: something that is no plain
/// file in its place, or one far larger than the bound. Its owner may start it anew. Any other `IoException` of
/// reading, such as a file that may not be read or a failing disk, says nothing of what the file holds: it is to be
/// left alone.
class DamagedFileException : public IoException {
public:
    using IoException::IoException;
};

/// For files that the game keeps for itself and that anyone may have replaced: none when nothing lies at `path` (no
/// entry, a plain file where a folder of the path should be, or a file removed while it is looked at). Only a plain
/// file of at most `maxBytes` is read, and never waited on; anything else, such as a folder, a pipe, a device or a link
/// that leads nowhere or round in a loop, throws `DamagedFileException`. A file that the system does not let the game
/// read throws `FileException`.
std::optional<std::string> ReadPlainFile(const Path& path, std::uintmax_t maxBytes);

/// A file that the user names, such as on a command line, read as `ReadPlainFile` reads it; nothing at `path` throws
/// too.
std::string ReadNamedFile(const Path& path, std::uintmax_t maxBytes);

enum class Durability {
    /// Survives the end of the process.
    Process,
    /// Also survives a loss of power, at the price of waiting for the disk.
    Disk,
};

/// Creates the folder if needed, writes beside the file and renames: a reader sees the old bytes or the new, never a
/// mix. Throws `FileException`.
void WriteFile(const Path& path, std::string_view bytes, Durability durability = Durability::Process);

/// Adds `bytes` to the end of the file, which it makes if need be; no reader sees them before the call returns. Throws
/// `FileException`.
void AppendFile(const Path& path, std::string_view bytes);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace platform
