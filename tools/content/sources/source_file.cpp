/*
 * Turns a name given by a source into a checked asset path and adds an asset for it.
 */
#include "content/sources/source_file.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/assets/bundle_format.h"

namespace calverin::content {

SourceAsset& SourceFile::Declare(AssetKind kind, std::string_view name) {
    // For a source in levels/a, "/x.data" gives Streaming/LevelData/x.data and "x.data" gives
    // Streaming/LevelData/a/x.data.
    const std::string assetPath =
        name.starts_with('/') ? destination.root + std::string(name.substr(1)) : destination.folder + std::string(name);
    if (!IsCleanText(name)) {
        throw ContentError(
            fmt::format("\"{}\" cannot be the name of an asset: a name is UTF-8 without a NUL", EscapeControls(name)));
    }
    if (!IsContainedPath(assetPath) || name.find('@') != std::string_view::npos) {
        throw ContentError(fmt::format("\"{}\" cannot be the name of an asset", name));
    }
    // The reference holds until the next Declare, which may move the vector's items. The origin is
    // the whole file until the caller sets a line.
    return assets.emplace_back(SourceAsset{kind, destination.store, destination.bundle, assetPath, {path}});
}

}  // namespace calverin::content
