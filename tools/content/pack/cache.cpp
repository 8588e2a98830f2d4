#include "content/pack/cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace calverin::content {
namespace {

/// An open folder or file, closed with it; none below 0.
class CacheDescriptor {
public:
    explicit CacheDescriptor(int descriptor) : _descriptor(descriptor) {}
    CacheDescriptor(const CacheDescriptor&) = delete;
    CacheDescriptor& operator=(const CacheDescriptor&) = delete;
    ~CacheDescriptor() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

FileException CacheFileError(std::string_view verb, const Path& path, int code) {
    return FileException(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(code)), code, path);
}

/// The folder of a key's first two characters, opened without following a link there; none when it is missing or
/// is no folder of its own.
CacheDescriptor OpenKeyFolder(const Path& folder, const std::string& key, bool create) {
    const CacheDescriptor root(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root) {
        return CacheDescriptor(-1);
    }
    const std::string name = key.substr(0, 2);
    if (create) {
        mkdirat(root.get(), name.c_str(), 0755);
    }
    return CacheDescriptor(openat(root.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool WriteWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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
    const CacheDescriptor folder = OpenKeyFolder(_folder, key, false);
    struct stat status {};
    return folder && fstatat(folder.get(), key.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

std::string Cache::Read(const std::string& key) const {
    const CacheDescriptor folder = OpenKeyFolder(_folder, key, false);
    const CacheDescriptor file(folder ? openat(folder.get(), key.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) {
        throw CacheFileError("read", FileOf(key), errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw CacheFileError("read", FileOf(key), EINVAL);
    }
    std::string bytes;
    char block[1 << 16];
    while (true) {
        const ssize_t size = read(file.get(), block, sizeof block);
        if (size < 0 && errno == EINTR) {
            continue;
        }
        if (size < 0) {
            throw CacheFileError("read", FileOf(key), errno);
        }
        if (size == 0) {
            return bytes;
        }
        bytes.append(block, static_cast<std::size_t>(size));
    }
}

void Cache::Write(const std::string& key, std::string_view bytes) const {
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);
    const CacheDescriptor folder = OpenKeyFolder(_folder, key, true);
    if (!folder) {
        throw CacheFileError("write", FileOf(key), errno);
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
    int code = 0;
    {
        const CacheDescriptor file(descriptor);
        if (!file || !WriteWhole(file.get(), bytes)) {
            code = errno != 0 ? errno : EIO;
        }
    }
    if (code == 0 && renameat(folder.get(), side.c_str(), folder.get(), key.c_str()) != 0) {
        code = errno;
    }
    if (code != 0) {
        unlinkat(folder.get(), side.c_str(), 0);
        throw CacheFileError("write", FileOf(key), code);
    }
}

PrivateCacheFolder::PrivateCacheFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "calverin-content-cache-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw CacheFileError("make", pattern, errno);
    }
    _path = pattern;
}

PrivateCacheFolder::~PrivateCacheFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace calverin::content
