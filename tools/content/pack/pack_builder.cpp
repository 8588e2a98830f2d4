/*
 * Brings a pack up to date by comparing a key of the contents of each planned bundle and loose
 * asset with the key that the pack's ledger holds for that path. A file whose key differs, or that
 * is gone from the folder, is stale: `Products` makes what it needs first, then the stale files
 * are written in parallel. The ledger is written twice, before the writes with the stale keys
 * blanked and after them with the new keys, so that a key in it stands for a finished file.
 */
#include "content/pack/pack_builder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/text.h"
#include "content/pack/bundle_plan.h"
#include "content/sources/digest.h"
#include "content/sources/parallel.h"
#include "platform/assets/bundle_format.h"

namespace calverin::content {
namespace {

/// One line a file of the pack: its key, a space, its path.
constexpr std::string_view kLedgerName = ".ledger";

/// Keys by path.
using Ledger = std::map<std::string, std::string>;

Ledger ReadLedger(const Path& pack) {
    Ledger ledger;
    const std::string text = std::filesystem::exists(pack / kLedgerName) ? ReadFile(pack / kLedgerName) : "";
    for (const std::string_view line : Split(text, '\n', SplitMode::SkipEmpty)) {
        // The first space ends the key, so a path may hold spaces. A blanked key gives a line such
        // as " a/b.png", which reads back as an empty key and matches no digest.
        const size_t space = line.find(' ');
        // `BuildPack` deletes files at paths taken from the ledger, so none that `IsContainedPath`
        // refuses may get in.
        if (const std::string_view path = line.substr(space + 1); IsContainedPath(path)) {
            ledger.emplace(path, line.substr(0, space));
        }
    }
    return ledger;
}

void WriteLedger(const Path& pack, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, key] : ledger) {
        text += fmt::format("{} {}\n", key, path);
    }
    WriteFile(pack / kLedgerName, text);
}

std::string KeyOfBundle(const BundlePlan& bundle) {
    std::string entries;
    for (const SourceAsset* asset : bundle.assets) {
        entries += Digest({asset->path, KeyOf(*asset)});
    }
    for (const auto& [path, atlas] : bundle.atlases) {
        entries += KeyOf(atlas);
    }
    for (const auto& [path, bytes] : bundle.extraEntries) {
        entries += Digest({path, bytes});
    }
    return Digest({bundle.index.ToJson(), entries});
}

void WritePlannedBundle(const BundlePlan& bundle, const Products& products, const Path& pack) {
    std::map<std::string, std::string> entries = bundle.extraEntries;
    for (const SourceAsset* asset : bundle.assets) {
        entries[asset->path] = products.BytesOf(*asset);
    }
    for (const auto& [path, atlas] : bundle.atlases) {
        // `merge` keeps an entry that is already there: at equal paths an asset replaces an extra
        // entry, and both win over an atlas file.
        entries.merge(products.FilesOf(atlas));
    }
    WriteBundle(pack / bundle.file, bundle.index, entries);
}

}  // namespace

BuildSummary BuildPack(const Catalogue& catalogue, const Products& products, const Path& pack, Problems& problems) {
    // Before a minute of work that could not be kept, and with the reason that a write would miss.
    std::error_code error;
    std::filesystem::create_directories(pack, error);
    if (error || access(pack.c_str(), W_OK | X_OK) != 0) {
        throw ContentError(fmt::format("Cannot make the pack in {}: {}", pack.string(),
                                       error ? error.message() : std::strerror(errno)));
    }
    const std::vector<BundlePlan> bundles = PlanBundles(catalogue, problems);
    Ledger before = ReadLedger(pack);
    Ledger after;
    // Asking also records: the new key goes to `after`, and a stale path is blanked in `before`. A
    // path new to the pack gets a blank entry there too, so that after a killed build the next one
    // knows of the file and can remove it.
    const auto isStale = [&](const std::string& path, const std::string& key) {
        after[path] = key;
        const bool stale = before[path] != key || !std::filesystem::exists(pack / path);
        if (stale) {
            before[path].clear();
        }
        return stale;
    };

    std::vector<const SourceAsset*> assets;
    std::vector<const AtlasPlan*> atlases;
    std::vector<std::function<void()>> writes;
    for (const BundlePlan& bundle : bundles) {
        if (isStale(bundle.file, KeyOfBundle(bundle))) {
            assets.insert(assets.end(), bundle.assets.begin(), bundle.assets.end());
            for (const auto& [path, atlas] : bundle.atlases) {
                atlases.push_back(&atlas);
            }
            // Runs after the loop, so it refers to the element of `bundles`, which must not be
            // resized from here on.
            writes.emplace_back([&] { WritePlannedBundle(bundle, products, pack); });
        }
    }
    for (const auto& entry : catalogue.assets) {
        const SourceAsset& asset = entry.second;
        if (asset.store == Store::Loose && isStale(asset.path, KeyOf(asset))) {
            assets.push_back(&asset);
            writes.emplace_back([&] { WriteFile(pack / asset.path, products.BytesOf(asset)); });
        }
    }

    const size_t assetsMade = products.Prepare(assets, atlases, problems);
    if (!problems.empty()) {
        return {assetsMade};
    }
    // Should the build be killed from here on, the next one trusts none of the files that this one meant to write.
    WriteLedger(pack, before);
    ParallelFor(writes.size(), [&](size_t index) { writes[index](); });
    for (const auto& [path, key] : before) {
        if (!after.contains(path)) {
            std::filesystem::remove(pack / path);
        }
    }
    // Comes after the removals: until then the ledger on disk still lists the outdated files for a
    // later build to remove.
    WriteLedger(pack, after);
    WriteBundleDigests(pack);
    return {assetsMade, writes.size()};
}

}  // namespace calverin::content
