/*
 * Sorts the catalogue's assets into bundles: one built in, and downloadable ones made as their
 * names first come up. `PlanBundles` hands each asset that is not loose to a `BundlePlanner`, and
 * calls `Finish` once all are in, since only then is the manifest's list of names complete. The
 * plans hold pointers to the catalogue's assets, so the catalogue must outlive them.
 */
#include "content/pack/bundle_plan.h"

#include <fmt/format.h>

namespace calverin::content {
namespace {

constexpr std::string_view kManifestBundleName = "Android";
constexpr std::string_view kVariantSuffixes[] = {"@x1", "@x2", "@x3"};

BundlePlan DownloadableBundle(const std::string& name) {
    return {fmt::format("{}/{}", kBundlesFolder, name), {name}};
}

/// The path by which the game asks for the asset: a sheet is asked for whole.
std::string LoadPathOf(const SourceAsset& asset) {
    return asset.path.substr(0, asset.path.find('#'));
}

// A sprite goes into an atlas, and its load path becomes an alias to it. "a/b.png#c" is sprite "c"
// of "a/b.png.atlas", and "a/b.png" leads to that whole atlas. A lone "a/b.png" in bundle "shop"
// is sprite "b" of "a/shop.atlas", and its path leads to "a/shop.atlas#b".
void AddSprite(BundlePlan& bundle, const SourceAsset& sprite) {
    const Path path = LoadPathOf(sprite);
    const bool isInSheet = path != sprite.path;
    const std::string atlasPath =
        isInSheet ? path.string() + ".atlas" : (path.parent_path() / (bundle.index.name + ".atlas")).string();
    const std::string name = isInSheet ? sprite.path.substr(sprite.path.find('#') + 1) : path.stem().string();
    // Sprites of one sheet, or of one folder within a bundle, meet in the same atlas, as an
    // existing entry is kept.
    bundle.atlases.try_emplace(atlasPath, AtlasPlan{atlasPath}).first->second.sprites[name] = &sprite;
    bundle.index.aliases[path] = isInSheet ? atlasPath : atlasPath + "#" + name;
}

void AddToBundle(BundlePlan& bundle, const SourceAsset& asset) {
    if (asset.isSprite()) {
        return AddSprite(bundle, asset);
    }
    bundle.assets.push_back(&asset);
    if (asset.path.ends_with(".scene")) {
        bundle.index.scenes.push_back(asset.path);
    }
}

/// Only pictures and templates are ever asked for by variant.
void AddVariantName(BundlePlan& bundle, const SourceAsset& asset, std::string_view suffix) {
    const std::string path = LoadPathOf(asset);
    if (path.ends_with(".png") || path.ends_with(".prefab")) {
        bundle.index.aliases[std::string(path).insert(path.rfind('.'), suffix)] = path;
    }
}

class BundlePlanner {
public:
    // The common bundle and its variants exist even when no asset falls into them.
    BundlePlanner() {
        _builtin = {std::string(kBuiltinBundleName), {std::string(kBuiltinBundleName)}};
        Downloadable(std::string(kCommonBundleName));
        for (const std::string_view suffix : kVariantSuffixes) {
            Downloadable(fmt::format("{}{}", kCommonBundleName, suffix));
        }
    }

    // A scene is put whole into each variant bundle and not into the plain one. Other assets go
    // into the plain bundle, and outside locations the variants hold only aliases to them.
    void Add(const SourceAsset& asset) {
        const bool isScene = asset.path.ends_with(".scene");
        if (asset.store == Store::Builtin) {
            AddToBundle(_builtin, asset);
            // Lets a builtin asset be asked for without the root folder. The prefix is cut by
            // length, not compared, so the path must start with `kBundleRoot`.
            _builtin.index.aliases[LoadPathOf(asset).substr(kBundleRoot.size())] = LoadPathOf(asset);
            return;
        }
        if (isScene && asset.store != Store::LocationBundle) {
            throw ContentError("a scene must lie in builtin/ or in the folder of a location");
        }
        BundlePlan& plain = Downloadable(asset.bundle);
        if (!isScene) {
            AddToBundle(plain, asset);
        }
        for (const std::string_view suffix : kVariantSuffixes) {
            // Makes the variant bundle even if nothing is added to it below, so a location's
            // variants are listed in the manifest too.
            BundlePlan& variant = Downloadable(asset.bundle + std::string(suffix));
            if (isScene) {
                AddToBundle(variant, asset);
            } else if (asset.store != Store::LocationBundle) {
                AddVariantName(variant, asset, suffix);
            }
        }
    }

    std::vector<BundlePlan> Finish() {
        // The builtin bundle comes first and the manifest's last; neither is among the names that
        // the manifest lists.
        std::vector<BundlePlan> bundles{_builtin};
        std::vector<std::string> names;
        for (const auto& [name, bundle] : _downloadable) {
            names.push_back(name);
            bundles.push_back(bundle);
        }
        bundles.push_back(DownloadableBundle(std::string(kManifestBundleName)));
        bundles.back().extraEntries.emplace(kManifestEntry, ManifestToJson(names));
        return bundles;
    }

private:
    // The reference stays valid while further bundles are added, because a map does not move its
    // elements.
    BundlePlan& Downloadable(const std::string& name) {
        const auto found = _downloadable.find(name);
        return found != _downloadable.end() ? found->second : _downloadable[name] = DownloadableBundle(name);
    }

    BundlePlan _builtin;
    /// In the order of the manifest, where a name comes before the longer ones that start with it.
    std::map<std::string, BundlePlan> _downloadable;
};

}  // namespace

std::vector<BundlePlan> PlanBundles(const Catalogue& catalogue, Problems& problems) {
    BundlePlanner planner;
    for (const auto& entry : catalogue.assets) {
        const SourceAsset& asset = entry.second;
        if (asset.store != Store::Loose) {
            // Guarded one by one with its origin, so that a ContentError from `Add` can be tied to
            // the asset that caused it.
            problems.Guard(asset.origin, [&] { planner.Add(asset); });
        }
    }
    return planner.Finish();
}

}  // namespace calverin::content
