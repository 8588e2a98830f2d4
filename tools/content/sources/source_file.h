// One file of the sources, and the assets that its reader finds in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "content/sources/catalogue.h"

namespace calverin::content {

struct SourceFile {
    /// Relative to the sources' folder.
    Path path;
    std::string text;
    Destination destination;
    /// Where Lua's `require` looks.
    std::vector<Path> libraryFolders;
    std::vector<SourceAsset> assets;

    /// The file's name without its last extension.
    std::string stem() const { return path.stem(); }

    /// Adds an asset in this source's folder or, when `name` starts with "/", below the root of its store.
    SourceAsset& Declare(AssetKind kind, std::string_view name);
};

}  // namespace calverin::content
