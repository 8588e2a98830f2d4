#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "base/exceptions.h"

namespace platform {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

DamagedFileException DamagedFileError(const Path& path, std::string_view reason) {
    return DamagedFileException(fmt::format("Cannot read {}: {}", path.string(), reason));
}

bool IsPlainFile(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

}  // namespace

FileException FileError(std::string_view verb, const Path& path, int error) {
    return FileException(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(error)), error, path);
}

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

void ReadBlocks(int descriptor, const Path& path, std::uintmax_t maxBytes,
                const std::function<void(std::string_view)>& take) {
    char block[1 << 16];
    for (std::uintmax_t count = 0; count <= maxBytes;) {
        const ssize_t size = read(descriptor, block, sizeof block);
        if (size < 0 && errno == EINTR) {
            continue;
        }
        if (size < 0) {
            throw FileError("read", path, errno);
        }
        if (size == 0) {
            return;
        }
        count += static_cast<std::uintmax_t>(size);
        take({block, static_cast<std::size_t>(size)});
    }
    throw DamagedFileError(path, fmt::format("it is larger than {} bytes", maxBytes));
}

void WriteWhole(int descriptor, std::string_view bytes, std::string_view verb, const Path& path) {
    while (!bytes.empty()) {
        const ssize_t size = write(descriptor, bytes.data(), bytes.size());
        if (size < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes nothing would be tried for ever.
        if (size <= 0) {
            throw FileError(verb, path, size < 0 ? errno : EIO);
        }
        bytes.remove_prefix(static_cast<std::size_t>(size));
    }
}

std::string ReadFile(const Path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file) {
        throw FileError("read", path, errno);
    }
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, size);
    }
    if (std::ferror(file.get())) {
        throw FileError("read", path, errno);
    }
    return bytes;
}

std::optional<std::string> ReadPlainFile(const Path& path, std::uintmax_t maxBytes) {
    std::string bytes;
    if (!ReadPlainFileInBlocks(path, maxBytes, [&bytes](std::string_view block) { bytes.append(block); })) {
        return std::nullopt;
    }
    return bytes;
}

bool ReadPlainFileInBlocks(const Path& path, std::uintmax_t maxBytes,
                           const std::function<void(std::string_view)>& take) {
    // Nothing lies at a path that leads through a plain file, as at one that leads to no entry.
    const auto isGone = [] { return errno == ENOENT || errno == ENOTDIR; };
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (isGone()) {
            return false;
        }
        throw FileError("read", path, errno);
    }
    // The kind is known before the file is opened, since opening a pipe or a device may wait or do more than read.
    const bool isLink = S_ISLNK(status.st_mode);
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ELOOP) {
            throw DamagedFileError(path, "it is a link that leads round in a loop");
        }
        if (isGone()) {
            // A file that was there at the first look and is gone at the second has been removed in between.
            if (isLink) {
                throw DamagedFileError(path, "it is a link that leads nowhere");
            }
            return false;
        }
        throw FileError("read", path, errno);
    }
    if (!IsPlainFile(status)) {
        throw DamagedFileError(path, "it is not a plain file");
    }
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        if (!isLink && isGone()) {
            return false;
        }
        throw FileError("read", path, errno);
    }
    // What was opened may no longer be what was looked at.
    if (fstat(file.get(), &status) != 0) {
        throw FileError("read", path, errno);
    }
    if (!IsPlainFile(status)) {
        throw DamagedFileError(path, "it is not a plain file");
    }
    ReadBlocks(file.get(), path, maxBytes, take);
    return true;
}

std::string ReadNamedFile(const Path& path, std::uintmax_t maxBytes) {
    if (std::optional<std::string> bytes = ReadPlainFile(path, maxBytes)) {
        return std::move(*bytes);
    }
    throw FileError("read", path, ENOENT);
}

WritableFile::WritableFile(Path path, Mode mode)
    : _path(std::move(path)), _verb(mode == Mode::Append ? "append to" : "write") {
    // Neither emptied nor waited for before it is known to be a plain file: a writer that opens a pipe waits for a
    // reader, and one that opens a device may change what the device does.
    const int append = mode == Mode::Append ? O_APPEND : 0;
    _descriptor = open(_path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | append, 0666);
    if (_descriptor < 0) {
        Fail(errno);
    }
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) {
        Fail(errno);
    }
    if (!IsPlainFile(status)) {
        close(std::exchange(_descriptor, -1));
        throw FileException(fmt::format("Cannot {} {}: it is not a plain file", _verb, _path.string()), ENXIO, _path);
    }
    if (fcntl(_descriptor, F_SETFL, append) != 0 || (mode == Mode::Truncate && ftruncate(_descriptor, 0) != 0)) {
        Fail(errno);
    }
}

WritableFile::~WritableFile() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

void WritableFile::Write(std::string_view bytes) {
    WriteWhole(_descriptor, bytes, _verb, _path);
}

void WritableFile::Sync() {
    if (fsync(_descriptor) != 0) {
        Fail(errno);
    }
}

void WritableFile::Close() {
    if (_descriptor >= 0 && close(std::exchange(_descriptor, -1)) != 0 && errno != EINTR) {
        Fail(errno);
    }
}

void WritableFile::Fail(int error) const {
    throw FileError(_verb, _path, error);
}

ReadableFile::ReadableFile(Path path) : _path(std::move(path)) {
    // Not waited on before it is known to be a plain file, as opening a pipe would wait for a writer.
    _descriptor = open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (_descriptor < 0) {
        Fail(errno);
    }
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) {
        const int error = errno;
        close(std::exchange(_descriptor, -1));
        Fail(error);
    }
    if (!IsPlainFile(status)) {
        close(std::exchange(_descriptor, -1));
        const int error = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
        throw FileException(fmt::format("Cannot read {}: it is not a plain file", _path.string()), error, _path);
    }
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

ReadableFile::~ReadableFile() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

std::uint64_t ReadableFile::size() const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) {
        Fail(errno);
    }
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t ReadableFile::ReadAt(std::uint64_t offset, char* bytes, std::size_t count) const {
    std::size_t total = 0;
    while (total < count) {
        const ssize_t size = pread(_descriptor, bytes + total, count - total, static_cast<off_t>(offset + total));
        if (size < 0 && errno == EINTR) {
            continue;
        }
        if (size < 0) {
            Fail(errno);
        }
        if (size == 0) {
            break;
        }
        total += static_cast<std::size_t>(size);
    }
    return total;
}

std::FILE* ReadableFile::OpenStream() const {
    const int copy = fcntl(_descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        Fail(errno);
    }
    std::FILE* stream = fdopen(copy, "rb");
    if (!stream) {
        const int error = errno;
        close(copy);
        Fail(error);
    }
    return stream;
}

void ReadableFile::Fail(int error) const {
    throw FileError("read", _path, error);
}

void MakeFolders(const Path& folder) {
    // Up to the nearest place where something lies, or that cannot be looked at; then down again, making each.
    std::vector<Path> missing;
    for (Path place = folder; !place.empty(); place = place.parent_path()) {
        struct stat status {};
        if (stat(place.c_str(), &status) == 0) {
            if (missing.empty() && !S_ISDIR(status.st_mode)) {
                throw FileError("make the folder", folder, ENOTDIR);
            }
            break;
        }
        // A place that may not be looked at is tried too: making it tells why not.
        missing.push_back(place);
        if ((errno != ENOENT && errno != ENOTDIR) || place == place.parent_path()) {
            break;
        }
    }
    for (auto next = missing.rbegin(); next != missing.rend(); ++next) {
        // One that another has made meanwhile is as good as made.
        if (mkdir(next->c_str(), 0777) != 0) {
            const int error = errno;
            std::error_code unseen;
            if (error != EEXIST || !std::filesystem::is_directory(*next, unseen)) {
                throw FileError("make the folder", *next, error == EEXIST ? ENOTDIR : error);
            }
        }
    }
}

void UnlinkFolders(const Path& root, const Path& folder) {
    const Path below = folder.lexically_normal().lexically_relative(root.lexically_normal());
    if (below.empty() || *below.begin() == "..") {
        throw ArgumentException(fmt::format("{} lies outside {}", folder.string(), root.string()), "folder");
    }
    Path place = root;
    for (const Path& step : below) {
        if (step == ".") {
            continue;
        }
        place /= step;
        struct stat status {};
        if (lstat(place.c_str(), &status) != 0) {
            return;
        }
        if (!S_ISLNK(status.st_mode)) {
            continue;
        }
        if (unlink(place.c_str()) != 0 && errno != ENOENT) {
            throw FileError("remove the link", place, errno);
        }
        if (mkdir(place.c_str(), 0777) != 0 && errno != EEXIST) {
            throw FileError("make the folder", place, errno);
        }
    }
}

void WriteFile(const Path& path, std::string_view bytes, Durability durability) {
    if (const Path folder = path.parent_path(); !folder.empty()) {
        try {
            MakeFolders(folder);
        } catch (const FileException& failure) {
            throw FileException(fmt::format("Cannot write {}: cannot make the folder {}: {}", path.string(),
                                            failure.path().string(), std::strerror(failure.error())),
                                failure.error(), path);
        }
    }
    std::error_code ignored;

    const Path side = fmt::format("{}.{}.part", path.string(), gettid());
    try {
        WritableFile file(side, WritableFile::Mode::Truncate);
        file.Write(bytes);
        if (durability == Durability::Disk) {
            file.Sync();
        }
        file.Close();
        if (std::rename(side.c_str(), path.c_str()) != 0) {
            throw FileError("write", path, errno);
        }
    } catch (const FileException& failure) {
        std::filesystem::remove(side, ignored);
        throw FileError("write", path, failure.error());
    }
}

void AppendFile(const Path& path, std::string_view bytes) {
    WritableFile file(path, WritableFile::Mode::Append);
    file.Write(bytes);
    file.Close();
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
