/*
 * Keeps bundles as Bundles/<name>/<version> below the cache folder. A download is written to a
 * path from NextIncomingPath, moved into place by Add and looked up by Find. A file's modification
 * time is the record of its last use: Find renews it and DropExpired judges by it. Add lets file
 * system errors out as exceptions, while clearing swallows them.
 */
#include "platform/assets/bundle_cache.h"

#include <fmt/format.h>

#include <vector>

#include "base/exceptions.h"
#include "base/files.h"
#include "platform/assets/bundle_format.h"

namespace platform {
namespace {

/// Whether nothing below `root` on the way to `folder` is a link, once those that were are replaced.
bool IsUnlinked(const std::filesystem::path& root, const std::filesystem::path& folder) {
    try {
        UnlinkFolders(root, folder);
        return true;
    } catch (const IoException&) {
        return false;
    }
}

/// Clearing the cache is a courtesy, so what cannot be listed or removed is left alone.
template <class Predicate>
void RemoveCachedFiles(const std::filesystem::path& root, const std::filesystem::path& folder, Predicate shouldGo) {
    std::error_code ignored;
    if (!IsUnlinked(root, folder)) {
        return;
    }
    // Files are gathered first and removed afterwards, since it is unspecified what a directory
    // iterator shows of entries removed during its walk.
    std::vector<std::filesystem::path> doomed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && shouldGo(entry.path())) {
            doomed.push_back(entry.path());
        }
    }
    for (const auto& file : doomed) {
        std::filesystem::remove(file, ignored);
    }
}

}  // namespace

BundleCache::BundleCache(const std::filesystem::path& folder)
    : _root(folder.parent_path()), _bundles(folder / "Bundles"), _incoming(folder / "Incoming") {
    std::error_code ignored;
    if (IsUnlinked(_root, _bundles) && IsUnlinked(_root, _incoming)) {
        std::filesystem::remove_all(_incoming, ignored);
    }
}

std::optional<std::filesystem::path> BundleCache::Find(std::string_view name, int version) const {
    const std::filesystem::path file = FileOf(name, version);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return std::nullopt;
    }
    // A failure to renew the time is ignored: the file is still returned, but may expire sooner.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
    return file;
}

std::filesystem::path BundleCache::NextIncomingPath() {
    UnlinkFolders(_root, _incoming);
    // The count starts anew with each cache object, so the first path is Incoming/1 again.
    return _incoming / std::to_string(++_incomingCount);
}

void BundleCache::Add(std::string_view name, int version, const std::filesystem::path& incoming) {
    const std::filesystem::path file = FileOf(name, version);
    // Expired files go before the move, because a rename keeps the modification time of the
    // download. FileOf comes earlier still, so a bad name throws before anything is removed.
    DropExpired();
    UnlinkFolders(_root, file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::rename(incoming, file);
}

void BundleCache::ClearAllCachedVersions(std::string_view name) {
    std::error_code ignored;
    if (const std::filesystem::path folder = FolderOf(name); IsUnlinked(_root, folder)) {
        std::filesystem::remove_all(folder, ignored);
    }
}

void BundleCache::ClearOtherCachedVersions(std::string_view name, int keptVersion) {
    // Names are compared as text: with 7 kept, "7" stays, while "6" and "07" go.
    RemoveCachedFiles(_root, FolderOf(name),
                      [kept = std::to_string(keptVersion)](const auto& file) { return file.filename() != kept; });
}

std::filesystem::path BundleCache::FolderOf(std::string_view name) const {
    if (!IsBundleName(name)) {
        throw ArgumentException(fmt::format("Not a bundle name: \"{}\"", name), "name");
    }
    return _bundles / name;
}

std::filesystem::path BundleCache::FileOf(std::string_view name, int version) const {
    return FolderOf(name) / std::to_string(version);
}

void BundleCache::DropExpired() {
    const auto oldestKept = std::filesystem::file_time_type::clock::now() - _expirationDelay;
    RemoveCachedFiles(_root, _bundles, [oldestKept](const auto& file) {
        std::error_code ignored;
        // On an error this returns the smallest time there is, so a file whose time cannot be read
        // counts as expired.
        return std::filesystem::last_write_time(file, ignored) < oldestKept;
    });
}

}  // namespace platform
