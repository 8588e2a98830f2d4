#include "content/pack/cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "base/text.h"
#include "content/sources/digest.h"
#include "platform/storage/temporary_folder.h"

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

/// The name of the record beside an entry.
constexpr const char* kRecordSuffix = ".sum";

/// "SIZE DIGEST" and a line's end.
std::string RecordOf(std::string_view bytes) {
    return fmt::format("{} {}\n", bytes.size(), Digest({bytes}));
}

/// Opens `name` in `folder` to read it, without following a link or waiting on a pipe.
int OpenInFolder(int folder, const std::string& name) {
    return openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

/// What is wrong with `bytes`, the entry `key` in `folder`, by its record; empty when nothing is.
std::string DamageByRecord(int folder, const std::string& key, std::string_view bytes) {
    const std::string expected = RecordOf(bytes);
    const FileDescriptor file(OpenInFolder(folder, key + kRecordSuffix));
    if (!file) {
        return errno == ENOENT ? "it has no record of its size and digest" : "its record cannot be read";
    }
    std::string record;
    struct stat status {};
    try {
        constexpr std::uintmax_t kLongestRecord = 64;
        if (fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) {
            ReadBlocks(file.get(), key, kLongestRecord, [&record](std::string_view block) { record.append(block); });
        }
    } catch (const IoException&) {
        return "its record is damaged";
    }
    if (record == expected) {
        return {};
    }
    const std::vector<std::string_view> words = Split(Trim(record), ' ');
    const std::optional<std::size_t> size = words.size() == 2 ? ParseNumber<std::size_t>(words[0]) : std::nullopt;
    if (!size || words[1].size() != Digest({}).size()) {
        return "its record is damaged";
    }
    if (*size != bytes.size()) {
        return fmt::format("it holds {} bytes where its record gives {}", bytes.size(), *size);
    }
    return "its bytes are not those whose digest its record gives";
}

/// An entry as it was read.
struct TakenEntry {
    /// False when nothing lies at its name.
    bool isThere = true;
    std::string bytes;
    /// Empty for an entry that is whole.
    std::string damage;
    /// The `errno` of a failed read, or of something that is no plain file.
    int error = 0;
};

TakenEntry Take(int folder, const std::string& key) {
    TakenEntry taken;
    const FileDescriptor file(OpenInFolder(folder, key));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) {
        taken.error = errno;
        taken.isThere = errno != ENOENT;
        taken.damage = errno == ELOOP ? "it is a link" : fmt::format("it cannot be read: {}", std::strerror(errno));
        return taken;
    }
    if (!S_ISREG(status.st_mode)) {
        taken.error = EINVAL;
        taken.damage = "it is no plain file";
        return taken;
    }
    try {
        constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();
        ReadBlocks(file.get(), key, kAnySize, [&taken](std::string_view block) { taken.bytes.append(block); });
    } catch (const FileException& failure) {
        taken.error = failure.error();
        taken.damage = fmt::format("it cannot be read: {}", std::strerror(failure.error()));
        return taken;
    }
    taken.damage = DamageByRecord(folder, key, taken.bytes);
    return taken;
}

/// Removes the folder `name` in `parent` with all that it holds, following no link.
void RemoveFolderTree(int parent, const std::string& name) {
    const int descriptor = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    DIR* listing = fdopendir(descriptor);
    if (!listing) {
        close(descriptor);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..") {
            names.emplace_back(entry->d_name);
        }
    }
    for (const std::string& inside : names) {
        if (unlinkat(descriptor, inside.c_str(), 0) != 0 && errno == EISDIR) {
            RemoveFolderTree(descriptor, inside);
        }
    }
    closedir(listing);
    unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

/// Writes `bytes` as `name` in `folder`, through a new file of a name of this thread's, which no one else can have
/// put a link in place of, renamed into place. A folder in the way is removed first: a rename takes the place of a
/// file or a link, not of a folder. Throws `FileException` naming `shown`.
void PutInPlace(int folder, const std::string& name, std::string_view bytes, const Path& shown) {
    const std::string side = fmt::format("{}.{}.part", name, gettid());
    const auto openSide = [&] {
        return openat(folder, side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    };
    int descriptor = openSide();
    if (descriptor < 0 && errno == EEXIST) {
        // Left by a run that was killed, or put there by someone else.
        unlinkat(folder, side.c_str(), 0);
        descriptor = openSide();
    }
    try {
        const FileDescriptor file(descriptor);
        if (!file) {
            throw FileError("write", shown, errno);
        }
        WriteWhole(file.get(), bytes, "write", shown);
        struct stat status {};
        if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode)) {
            RemoveFolderTree(folder, name);
        }
        if (renameat(folder, side.c_str(), folder, name.c_str()) != 0) {
            throw FileError("write", shown, errno);
        }
    } catch (const FileException&) {
        unlinkat(folder, side.c_str(), 0);
        throw;
    }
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

Cache::Found Cache::Look(const std::string& key, std::string* why) const {
    const FileDescriptor folder = OpenKeyFolder(_folder, key, false);
    if (!folder) {
        return Found::Missing;
    }
    const TakenEntry taken = Take(folder.get(), key);
    if (!taken.isThere) {
        return Found::Missing;
    }
    if (taken.damage.empty()) {
        return Found::Whole;
    }
    if (why) {
        *why = taken.damage;
    }
    return Found::Damaged;
}

std::string Cache::Read(const std::string& key) const {
    const FileDescriptor folder = OpenKeyFolder(_folder, key, false);
    if (!folder) {
        throw FileError("read", FileOf(key), errno);
    }
    TakenEntry taken = Take(folder.get(), key);
    if (taken.error != 0) {
        throw FileError("read", FileOf(key), taken.error);
    }
    if (!taken.damage.empty()) {
        throw DamagedFileException(fmt::format("Cannot read {}: {}", FileOf(key).string(), taken.damage));
    }
    return std::move(taken.bytes);
}

void Cache::Write(const std::string& key, std::string_view bytes) const {
    MakeFolders(_folder);
    const FileDescriptor folder = OpenKeyFolder(_folder, key, true);
    if (!folder) {
        throw FileError("write", FileOf(key), errno);
    }
    // The record last: whoever finds it whole finds the entry whole.
    PutInPlace(folder.get(), key, bytes, FileOf(key));
    PutInPlace(folder.get(), key + kRecordSuffix, RecordOf(bytes), FileOf(key));
}

PrivateCacheFolder::PrivateCacheFolder() : _path(platform::MakeTemporaryFolder("calverin-content-cache-")) {}

PrivateCacheFolder::~PrivateCacheFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace calverin::content
