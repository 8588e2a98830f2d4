// Finished pictures, sounds and videos, kept by the digest of what they were made from. Any number of builds, of any
// checkouts, may use one folder at once, and it may be deleted between builds.
#pragma once

#include <string>

#include "base/exceptions.h"
#include "base/files.h"

namespace calverin::content {

class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// $CALVERIN_CONTENT_CACHE, or "calverin-content" in the user's cache folder, or else in the temporary one.
    static Path DefaultFolder();

    bool Contains(const std::string& key) const;
    std::string Read(const std::string& key) const;
    void Write(const std::string& key, std::string_view bytes) const;

private:
    Path FileOf(const std::string& key) const { return _folder / key.substr(0, 2) / key; }

    Path _folder;
};

}  // namespace calverin::content
