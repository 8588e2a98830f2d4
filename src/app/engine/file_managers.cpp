#include "app/engine/file_managers.h"

#include <algorithm>

#include "base/format.h"
#include "platform/device/device.h"

namespace calverin {
namespace {

namespace fs = std::filesystem;

// With the system's reason, so that whoever tells the player finds what keeps the file.
void ThrowIfFileFailed(const std::error_code& error, std::string_view action, const Path& path) {
    if (error) {
        throw FileException(Concat("Cannot ", action, " ", path.string(), ": ", error.message()), error.value(), path);
    }
}

// A file may be reached through a link, which deleting it removes alone; a folder only as itself, so that a walk
// through the folders below stays below.
std::vector<std::string> ListFolderEntries(const Path& folder, fs::file_type type) {
    std::error_code error;
    std::vector<std::string> paths;
    for (fs::directory_iterator entry(RequireNotEmpty(folder, "path"), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unreadable;
        const fs::file_status status =
            type == fs::file_type::directory ? entry->symlink_status(unreadable) : entry->status(unreadable);
        if (status.type() == type) {
            paths.push_back(entry->path());
        }
    }
    ThrowIfFileFailed(error, "list", folder);
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

void KeepInDataFolder(const Path& path) {
    const Path dataFolder = platform::CurrentDevice().persistentDataPath();
    const Path below = path.lexically_normal().lexically_relative(dataFolder.lexically_normal());
    if (!below.empty() && *below.begin() != "..") {
        UnlinkFolders(dataFolder, path.parent_path());
    }
}

bool FileManager::Exists(const Path& path) const {
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

void FileManager::Delete(const Path& path) {
    KeepInDataFolder(path);
    std::error_code error;
    fs::remove(path, error);
    ThrowIfFileFailed(error, "delete", path);
}

// A link moves as one that leads where it led before: a relative one would lead elsewhere from another folder.
void FileManager::Move(const Path& sourcePath, const Path& targetPath) {
    KeepInDataFolder(sourcePath);
    KeepInDataFolder(targetPath);
    if (Exists(targetPath)) {
        ThrowIfFileFailed(std::make_error_code(std::errc::file_exists), "move a file to", targetPath);
    }
    std::error_code error;
    if (const Path leadsTo = fs::read_symlink(sourcePath, error); !error && leadsTo.is_relative()) {
        fs::create_symlink(fs::absolute(sourcePath.parent_path() / leadsTo), targetPath, error);
        ThrowIfFileFailed(error, "move", sourcePath);
        fs::remove(sourcePath, error);
        ThrowIfFileFailed(error, "move", sourcePath);
        return;
    }
    fs::rename(sourcePath, targetPath, error);
    if (error == std::errc::cross_device_link) {
        WriteFile(targetPath, ReadFile(sourcePath), Durability::Disk);
        fs::remove(sourcePath, error);
    }
    ThrowIfFileFailed(error, "move", sourcePath);
}

bool DirectoryManager::Exists(const Path& path) const {
    std::error_code unreadable;
    return fs::is_directory(path, unreadable);
}

void DirectoryManager::CreateDirectory(const Path& path) {
    KeepInDataFolder(path / "");
    std::error_code error;
    fs::create_directories(path, error);
    ThrowIfFileFailed(error, "create", path);
}

std::vector<std::string> DirectoryManager::GetDirectories(const Path& path) const {
    return ListFolderEntries(path, fs::file_type::directory);
}

std::vector<std::string> DirectoryManager::GetFiles(const Path& path) const {
    return ListFolderEntries(path, fs::file_type::regular);
}

}  // namespace calverin
