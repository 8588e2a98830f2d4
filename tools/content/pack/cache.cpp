#include "content/pack/cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace calverin::content {
namespace {

/// The folder of a key's first two characters, opened without following a link there; none when it is missing or
/// is no folder of its own. Throws `FileException` when it is to be made and cannot be.
FileDescriptor OpenKeyFolder(const Path& folder, const std::string& key, bool create) {
    const FileDescriptor root(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root) {
        return FileDescriptor(-1);
    }
    const std::string name = key.substr(0, 2);
    if (create && mkdirat(root.get(), name.c_str(), 0755) != 0 && errno != EEXIST) {
        throw FileError("make the folder", folder / name, errno);
    }
    return FileDescriptor(openat(root.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

}  // namespace

std::optional<Path> Cache::DefaultFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return Path(value ? value : "");
    };
    if (Path chosen = variable("CALVERIN_CONTENT_CACHE"); !chosen.empty()) {
        return chosen;
    }
    if (const Path base = variable("XDG_CACHE_HOME"); !base.empty()) {
        return base / "calverin-content";
    }
    if (const Path home = variable("HOME"); !home.empty() && access(home.c_str(), W_OK) == 0) {
        return home / ".cache/calverin-content";
    }
    return std::nullopt;
}

bool Cache::Contains(const std::string& key) const {
    const FileDescriptor folder = OpenKeyFolder(_folder, key, false);
    struct stat status {};
    return folder && fstatat(folder.get(), key.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

std::string Cache::Read(const std::string& key) const {
    const FileDescriptor folder = OpenKeyFolder(_folder, key, false);
    const FileDescriptor file(folder ? openat(folder.get(), key.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) {
        throw FileError("read", FileOf(key), errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError("read", FileOf(key), EINVAL);
    }
    std::string bytes;
    constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();
    ReadBlocks(file.get(), FileOf(key), kAnySize, [&bytes](std::string_view block) { bytes.append(block); });
    return bytes;
}

void Cache::Write(const std::string& key, std::string_view bytes) const {
    MakeFolders(_folder);
    const FileDescriptor folder = OpenKeyFolder(_folder, key, true);
    if (!folder) {
        throw FileError("write", FileOf(key), errno);
    }
    // A new file of a name of this thread's, which no one else can have put a link in place of, renamed into place.
    const std::string side = fmt::format("{}.{}.part", key, gettid());
    const auto openSide = [&] {
        return openat(folder.get(), side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    };
    int descriptor = openSide();
    if (descriptor < 0 && errno == EEXIST) {
        // Left by a run that was killed, or put there by someone else.
        unlinkat(folder.get(), side.c_str(), 0);
        descriptor = openSide();
    }
    try {
        const FileDescriptor file(descriptor);
        if (!file) {
            throw FileError("write", FileOf(key), errno);
        }
        WriteWhole(file.get(), bytes, "write", FileOf(key));
        if (renameat(folder.get(), side.c_str(), folder.get(), key.c_str()) != 0) {
            throw FileError("write", FileOf(key), errno);
        }
    } catch (const FileException&) {
        unlinkat(folder.get(), side.c_str(), 0);
        throw;
    }
}

PrivateCacheFolder::PrivateCacheFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "calverin-content-cache-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw FileError("make", pattern, errno);
    }
    _path = pattern;
}

PrivateCacheFolder::~PrivateCacheFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace calverin::content
