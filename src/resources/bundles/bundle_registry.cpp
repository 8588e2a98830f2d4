/*
 * Holds the loaded bundles and picks the one that should contain an asset. The common bundles and
 * the manifest come in through `SetBundles`, and the others through `AddBundle`, which sorts them
 * into scenes and resources. Lookups by name or chapter search only the resources, while season 0
 * leads to the common bundles. `UnloadAddedBundles` empties both lists but leaves the common
 * bundles and the manifest in place.
 */
#include "resources/bundles/bundle_registry.h"

#include <algorithm>

#include "platform/device/device.h"
#include "resources/season_chapter_names.h"

namespace calverin {
namespace {

// The first match in the order of adding wins, should several bundles fit.
template <class Predicate>
Ref<AssetBundle> FirstBundle(const std::vector<Ref<AssetBundle>>& bundles, Predicate isNamed) {
    const auto found = std::find_if(bundles.begin(), bundles.end(),
                                    [&](const Ref<AssetBundle>& bundle) { return isNamed(bundle->name()); });
    return found == bundles.end() ? nullptr : *found;
}

}  // namespace

std::string GetBundlePlatformName() {
    switch (const RuntimePlatform current = CurrentDevice().profile().platform) {
        case RuntimePlatform::IPhone:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        default:
            throw InvalidOperationException(Concat("Unsupported platform: ", current));
    }
}

void BundleRegistry::SetBundles(Ref<AssetBundleManifest> manifest, Ref<AssetBundle> assets,
                                Ref<AssetBundle> assetsVariant) {
    // Both required arguments are checked before a field changes. `assetsVariant` may be empty,
    // and then the common lookup for a variant gives an empty reference.
    Require(manifest, "manifest");
    _assets = Require(std::move(assets), "assets");
    _manifest = std::move(manifest);
    _assetsVariant = std::move(assetsVariant);
}

void BundleRegistry::AddBundle(Ref<AssetBundle> bundle) {
    std::vector<Ref<AssetBundle>>& list = Require(bundle, "bundle")->holdsScenes() ? _scenes : _resources;
    // The same bundle added twice is kept once, so it is also unloaded once.
    if (std::count(list.begin(), list.end(), bundle) == 0) {
        list.push_back(std::move(bundle));
    }
}

void BundleRegistry::UnloadAddedBundles() {
    for (std::vector<Ref<AssetBundle>>* list : {&_scenes, &_resources}) {
        // The list is emptied before its bundles are unloaded, so a lookup made meanwhile cannot
        // find one that is already gone.
        for (const Ref<AssetBundle>& bundle : std::exchange(*list, {})) {
            bundle->Unload();
        }
    }
}

Ref<AssetBundle> BundleRegistry::GetCommonBundle(ResourceVariant variant) const {
    return variant == ResourceVariant::None ? _assets : _assetsVariant;
}

Ref<AssetBundle> BundleRegistry::GetBundleByName(std::string_view name, ResourceVariant variant) const {
    const std::string fullName = Concat(name, ResourceVariantHelper::GetSuffixByVariant(variant));
    return FirstBundle(_resources, [&](std::string_view candidate) { return candidate == fullName; });
}

Ref<AssetBundle> BundleRegistry::GetBundleByParam(SeasonChapter chapter, ResourceVariant variant,
                                                  std::string_view ownName) const {
    if (!ownName.empty()) {
        return GetBundleByName(ownName, variant);
    }
    if (chapter.season == 0) {
        return GetCommonBundle(variant);
    }
    // Names that do not parse as a season and chapter are passed over. Both the chapter and the
    // variant must fit, as one chapter may have a bundle for each variant.
    return FirstBundle(_resources, [&](std::string_view name) {
        const auto params = SeasonChapterNameUtil::GetSeasonChapterStringParams(name);
        return params && params->chapter == chapter && ResourceVariantHelper::IsNameWithVariant(name, variant);
    });
}

}  // namespace calverin
