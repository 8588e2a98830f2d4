// Whole files, read and written. Failures throw `IoException`, naming the file and the reason.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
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

/// The `FileException` of a call that failed with `error` as the game was to `verb` the file at `path`: "Cannot read
/// PATH: " and the system's reason.
FileException FileError(std::string_view verb, const Path& path, int error);

/// Owns an open file's or folder's descriptor, which may be none (below 0), and closes it.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Gives `take` what is left to read of the open file `descriptor`, block by block, to its end. Throws `FileException`
/// naming `path`, or `DamagedFileException` once more than `maxBytes` are read.
void ReadBlocks(int descriptor, const Path& path, std::uintmax_t maxBytes,
                const std::function<void(std::string_view)>& take);
/// Writes all of `bytes` to the open file `descriptor`, or throws `FileException` naming `verb` and `path`.
void WriteWhole(int descriptor, std::string_view bytes, std::string_view verb, const Path& path);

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

/// The same, block by block, for a file too large to hold at once: false when nothing lies at `path`.
bool ReadPlainFileInBlocks(const Path& path, std::uintmax_t maxBytes,
                           const std::function<void(std::string_view)>& take);

/// A file that the user names, such as on a command line, read as `ReadPlainFile` reads it; nothing at `path` throws
/// too.
std::string ReadNamedFile(const Path& path, std::uintmax_t maxBytes);

/// A plain file open for reading, so that all that is read of it comes from the one file that was opened, even when
/// another takes its place or it is removed meanwhile. Opening it never waits: anything but a plain file in its place
/// throws `FileException` at once, with `EISDIR` for a folder and `ENXIO` for anything else. A link counts as what it
/// leads to.
class ReadableFile {
public:
    /// Throws `FileException`.
    explicit ReadableFile(Path path);
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();

    const Path& path() const { return _path; }
    /// Its size now. Throws `FileException`.
    std::uint64_t size() const;
    /// Up to `count` bytes from `offset`, fewer only at the end. Throws `FileException`.
    std::size_t ReadAt(std::uint64_t offset, char* bytes, std::size_t count) const;
    /// A stream of its own on the same file, for a reader that wants one, which closes it. Throws `FileException`.
    std::FILE* OpenStream() const;

private:
    [[noreturn]] void Fail(int error) const;

    Path _path;
    int _descriptor = -1;
};

enum class Durability {
    /// Survives the end of the process.
    Process,
    /// Also survives a loss of power, at the price of waiting for the disk.
    Disk,
};

/// A plain file open for writing. Opening it never waits, as opening a pipe that nobody reads would: anything but a
/// plain file in its place, such as a pipe, a device or a folder, throws `FileException` at once, with `ENXIO` or the
/// system's own reason (`EISDIR` for a folder). A link counts as what it leads to.
class WritableFile {
public:
    enum class Mode {
        /// Made if need be, and emptied.
        Truncate,
        /// Made if need be; what is written goes to its end.
        Append,
    };

    /// Throws `FileException`.
    WritableFile(Path path, Mode mode);
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile();

    const Path& path() const { return _path; }

    /// All of `bytes`, or throws `FileException`.
    void Write(std::string_view bytes);
    /// Waits until what was written is on the disk. Throws `FileException`.
    void Sync();
    /// Throws `FileException` for what the system could only tell at the end, such as a full disk.
    void Close();

private:
    [[noreturn]] void Fail(int error) const;

    Path _path;
    const char* _verb;
    int _descriptor = -1;
};

/// Makes `folder`, with the folders above it that are missing. Throws `FileException` that names the first folder on
/// the way that cannot be made, with the system's reason: "Cannot make the folder PATH: Permission denied". Something
/// else than a folder in the place of `folder` is told as "Not a directory".
void MakeFolders(const Path& folder);

/// Keeps what is written or deleted below `folder` inside `root`: each folder on the way below `root`, `folder` among
/// them, that is a link is removed as a link, never followed, and made anew as an empty folder. What is missing stays
/// missing. `root` and the folders above it stand as they are: a link there is the user's choice. Throws
/// `FileException` naming the place that cannot be replaced.
void UnlinkFolders(const Path& root, const Path& folder);

/// Creates the folder if needed, writes beside the file and renames: a reader sees the old bytes or the new, never a
/// mix. Throws `FileException` of the file, whose message names the folder on its way that cannot be made.
void WriteFile(const Path& path, std::string_view bytes, Durability durability = Durability::Process);

/// Adds `bytes` to the end of the file, which it makes if need be; no reader sees them before the call returns. Throws
/// `FileException`.
void AppendFile(const Path& path, std::string_view bytes);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace platform
