// Reads the sources. A file's folder decides where its assets land, and its extension how it is read.
#pragma once

#include <vector>

#include "base/files.h"
#include "content/sources/catalogue.h"
#include "content/sources/source_file.h"

namespace calverin::content {

struct SourceTree {
    Path folder;
    /// Searched by Lua's `require` after `folder`, so that a small tree can borrow the kit of another.
    std::vector<Path> libraryFolders;
    LuaLimits limits;
};

/// Reads what it can; whatever is faulty is in `problems`.
Catalogue ReadSources(const SourceTree& tree, Problems& problems);

}  // namespace calverin::content
