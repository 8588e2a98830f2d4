// The bundles that are held, and the rules by which the one that holds an asset is chosen.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset_bundle.h"
#include "resources/resource_variant.h"
#include "story/chapter/season_chapter.h"

namespace calverin {

/// The name of this platform's folder of bundles, which is also that of the bundle with the manifest. Throws
/// `InvalidOperationException` on a platform for which no bundles are built.
std::string GetBundlePlatformName();

/// In the lookups, the variant is `None` for an asset that exists only once. Each gives an empty reference for a bundle
/// that is not held.
class BundleRegistry {
public:
    void SetBundles(Ref<AssetBundleManifest> manifest, Ref<AssetBundle> assets, Ref<AssetBundle> assetsVariant);
    void AddBundle(Ref<AssetBundle> bundle);
    void UnloadAddedBundles();

    /// Empty before `SetBundles`.
    const Ref<AssetBundleManifest>& manifest() const { return _manifest; }

    Ref<AssetBundle> GetCommonBundle(ResourceVariant variant) const;
    Ref<AssetBundle> GetBundleByName(std::string_view name, ResourceVariant variant) const;
    /// The bundle called `ownName` if that is given; else the chapter's, which for season 0 is the common one.
    Ref<AssetBundle> GetBundleByParam(SeasonChapter chapter, ResourceVariant variant,
                                      std::string_view ownName = {}) const;

private:
    Ref<AssetBundleManifest> _manifest;
    Ref<AssetBundle> _assets;
    Ref<AssetBundle> _assetsVariant;
    /// In the order of adding. A bundle that holds scenes is never searched for assets.
    std::vector<Ref<AssetBundle>> _scenes;
    std::vector<Ref<AssetBundle>> _resources;
};

}  // namespace calverin
