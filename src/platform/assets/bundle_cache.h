// Downloaded bundles, kept on disk by name and version. A file enters only whole and checked, by a rename.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// Every operation that takes a name throws for one that would leave the cache's folder. A link in the place of the
/// cache's folders is removed as a link and the folder made anew, never followed.
class BundleCache {
public:
    /// Drops the downloads that an earlier run left unfinished.
    explicit BundleCache(const std::filesystem::path& folder);

    /// The cached file, which now counts as used.
    std::optional<std::filesystem::path> Find(std::string_view name, int version) const;

    /// A new path to download to, in a folder that is no link.
    std::filesystem::path NextIncomingPath();
    /// Moves a checked download into the cache, and drops the bundles that have expired.
    void Add(std::string_view name, int version, const std::filesystem::path& incoming);

    void ClearAllCachedVersions(std::string_view name);
    void ClearOtherCachedVersions(std::string_view name, int keptVersion);

    /// How long a bundle may lie unused.
    std::chrono::seconds expirationDelay() const { return _expirationDelay; }
    void setExpirationDelay(std::chrono::seconds delay) { _expirationDelay = delay; }

    /// Where the versions of a bundle lie.
    std::filesystem::path FolderOf(std::string_view name) const;
    /// Where one version of a bundle lies once cached.
    std::filesystem::path FileOf(std::string_view name, int version) const;

private:
    void DropExpired();

    /// The folder that holds the cache's, which a link may be.
    std::filesystem::path _root;
    std::filesystem::path _bundles;
    std::filesystem::path _incoming;
    int _incomingCount = 0;
    std::chrono::seconds _expirationDelay = std::chrono::days(150);
};

/// The running engine's cache.
BundleCache& CachedBundles();

}  // namespace platform
