// Brings a pack up to date with a catalogue. platform/assets/bundle_format.h describes the pack.
#pragma once

#include "content/pack/products.h"

namespace calverin::content {

struct BuildSummary {
    /// Pictures, sounds and videos that the cache lacked.
    size_t assetsMade = 0;
    size_t filesWritten = 0;
};

/// Writes the files whose contents changed, each in one step, and removes those that an earlier build wrote and no
/// source declares any more, then the list of the bundles' digests. With any problem the pack is left as it was.
BuildSummary BuildPack(const Catalogue& catalogue, const Products& products, const Path& pack, Problems& problems);

}  // namespace calverin::content
