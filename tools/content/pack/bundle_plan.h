// Which bundles the pack has and what each holds.
//
// One set of art serves every resource variant: a plain bundle stores it, and its three variant bundles only give it
// their names. The game never looks for assets in a bundle that holds scenes, yet finds a location's background in the
// location's plain bundle, so there the scenes go into the variant bundles.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/pack/products.h"
#include "platform/assets/bundle_format.h"

namespace calverin::content {

/// Below the pack's folder; the number is the bundle version that the game asks for.
inline constexpr std::string_view kBundlesFolder = "Bundles/62/Android";

struct BundlePlan {
    /// Below the pack's folder.
    std::string file;
    BundleIndex index;
    /// Everything but sprites.
    std::vector<const SourceAsset*> assets;
    /// By path.
    std::map<std::string, AtlasPlan> atlases;
    /// Entries that no source declares.
    std::map<std::string, std::string> extraEntries;
};

/// All bundles, the built-in one and the manifest's included. They point into the catalogue.
std::vector<BundlePlan> PlanBundles(const Catalogue& catalogue, Problems& problems);

}  // namespace calverin::content
