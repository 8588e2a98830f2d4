// One file of the sources, and the assets that its reader finds in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "content/sources/catalogue.h"

namespace calverin::content {

/// What one Lua source may take before it is stopped, so that a loop or a list without end fails at its line rather
/// than hang the build or fill the memory. The largest source of the game takes some 15 million steps and 10 MB.
struct LuaLimits {
    /// Instructions of Lua's machine.
    std::uint64_t steps = 1'000'000'000;
    size_t bytes = size_t{1} << 30;
};

struct SourceFile {
    /// Relative to the sources' folder.
    Path path;
    std::string text;
    Destination destination;
    /// Where Lua's `require` looks.
    std::vector<Path> libraryFolders;
    std::vector<SourceAsset> assets;
    LuaLimits limits;

    /// The file's name without its last extension.
    std::string stem() const { return path.stem(); }

    /// Adds an asset in this source's folder or, when `name` starts with "/", below the root of its store.
    SourceAsset& Declare(AssetKind kind, std::string_view name);
};

}  // namespace calverin::content
