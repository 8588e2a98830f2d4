// Files for tests: fixtures in the source tree, and folders that vanish with the test.
#pragma once

#include <vector>

#include "base/files.h"

namespace platform {

/// A path given relative to the root of the checkout.
Path SourcePath(const Path& relative);

/// The sorted relative paths of all files in a folder and its subfolders.
std::vector<std::string> FilesBelow(const Path& folder);

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return _path; }
    Path operator/(const Path& relative) const { return _path / relative; }

private:
    Path _path;
};

}  // namespace platform
