// Finished pictures, sounds and videos, kept by the digest of what they were made from. Any number of builds, of any
// checkouts, may use one folder at once, and it may be deleted between builds.
#pragma once

#include <optional>
#include <string>

#include "base/exceptions.h"
#include "base/files.h"

namespace calverin::content {

/// Nothing is read or written through a link below the folder, which may itself be a link. Beside each entry lies its
/// record, of the entry's size and digest, written after it: an entry that a crash, a full disk or a person cut short
/// or changed, or whose record is missing, is told apart from a whole one.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// $CALVERIN_CONTENT_CACHE, or "calverin-content" in $XDG_CACHE_HOME or ~/.cache. None when neither variable is
    /// set and the home folder cannot be written, since a folder of a known name in the shared temporary one could be
    /// anyone's.
    static std::optional<Path> DefaultFolder();

    enum class Found {
        /// The entry is there, of the size and digest that its record gives.
        Whole,
        Missing,
        /// Something is there that is no whole entry.
        Damaged,
    };

    const Path& folder() const { return _folder; }
    /// Where the entry of `key` lies.
    Path FileOf(const std::string& key) const { return _folder / key.substr(0, 2) / key; }
    /// Reads the entry whole to tell. For a damaged one, what is wrong with it goes to `why`: "it holds 3 bytes where
    /// its record gives 120".
    Found Look(const std::string& key, std::string* why = nullptr) const;
    /// Throws `FileException` for an entry that cannot be read, and `DamagedFileException` for one whose bytes are not
    /// those of its record.
    std::string Read(const std::string& key) const;
    /// Makes the folder if need be, and puts the entry and its record in place of whatever lies there. Throws
    /// `FileException`.
    void Write(const std::string& key, std::string_view bytes) const;

private:
    Path _folder;
};

/// A cache for one run where no other can be kept: a new folder in the temporary one that only this user may enter,
/// removed with all that it holds.
class PrivateCacheFolder {
public:
    /// Throws `LocalFaultException`, naming the place, where the folder for temporary files cannot take it.
    PrivateCacheFolder();
    ~PrivateCacheFolder();
    PrivateCacheFolder(const PrivateCacheFolder&) = delete;
    PrivateCacheFolder& operator=(const PrivateCacheFolder&) = delete;

    const Path& path() const { return _path; }

private:
    Path _path;
};

}  // namespace calverin::content
