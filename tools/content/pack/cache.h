// Finished pictures, sounds and videos, kept by the digest of what they were made from. Any number of builds, of any
// checkouts, may use one folder at once, and it may be deleted between builds.
#pragma once

#include <optional>
#include <string>

#include "base/exceptions.h"
#include "base/files.h"

namespace calverin::content {

/// Nothing is read or written through a link below the folder, which may itself be a link.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// $CALVERIN_CONTENT_CACHE, or "calverin-content" in $XDG_CACHE_HOME or ~/.cache. None when neither variable is
    /// set and the home folder cannot be written, since a folder of a known name in the shared temporary one could be
    /// anyone's.
    static std::optional<Path> DefaultFolder();

    const Path& folder() const { return _folder; }
    bool Contains(const std::string& key) const;
    /// Throws `FileException`.
    std::string Read(const std::string& key) const;
    /// Makes the folder if need be. Throws `FileException`.
    void Write(const std::string& key, std::string_view bytes) const;

private:
    Path FileOf(const std::string& key) const { return _folder / key.substr(0, 2) / key; }

    Path _folder;
};

/// A cache for one run where no other can be kept: a new folder in the temporary one that only this user may enter,
/// removed with all that it holds.
class PrivateCacheFolder {
public:
    /// Throws `FileException`.
    PrivateCacheFolder();
    ~PrivateCacheFolder();
    PrivateCacheFolder(const PrivateCacheFolder&) = delete;
    PrivateCacheFolder& operator=(const PrivateCacheFolder&) = delete;

    const Path& path() const { return _path; }

private:
    Path _path;
};

}  // namespace calverin::content
