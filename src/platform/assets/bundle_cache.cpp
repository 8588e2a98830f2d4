#include "platform/assets/bundle_cache.h"

#include <fmt/format.h>

#include <vector>

#include "base/exceptions.h"
#include "platform/assets/bundle_format.h"

namespace platform {
namespace {

/// Clearing the cache is a courtesy, so what cannot be listed or removed is left alone.
template <class Predicate>
void RemoveCachedFiles(const std::filesystem::path& folder, Predicate shouldGo) {
    std::error_code ignored;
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
    : _bundles(folder / "Bundles"), _incoming(folder / "Incoming") {
    std::error_code ignored;
    std::filesystem::remove_all(_incoming, ignored);
}

std::optional<std::filesystem::path> BundleCache::Find(std::string_view name, int version) const {
    const std::filesystem::path file = FileOf(name, version);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return std::nullopt;
    }
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
    return file;
}

std::filesystem::path BundleCache::NextIncomingPath() {
    return _incoming / std::to_string(++_incomingCount);
}

void BundleCache::Add(std::string_view name, int version, const std::filesystem::path& incoming) {
    const std::filesystem::path file = FileOf(name, version);
    DropExpired();
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::rename(incoming, file);
}

void BundleCache::ClearAllCachedVersions(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove_all(FolderOf(name), ignored);
}

void BundleCache::ClearOtherCachedVersions(std::string_view name, int keptVersion) {
    RemoveCachedFiles(FolderOf(name),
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
    RemoveCachedFiles(_bundles, [oldestKept](const auto& file) {
        std::error_code ignored;
        return std::filesystem::last_write_time(file, ignored) < oldestKept;
    });
}

}  // namespace platform
