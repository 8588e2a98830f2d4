/*
 * Turns source assets into finished bytes and sprites into atlases, and keeps the costly results
 * in the cache under keys derived from their sources. `Prepare` must come first: it finds what the
 * cache lacks, makes the single assets in parallel, and then packs atlases from the sprites it
 * reads back. `BytesOf` and `FilesOf` make nothing costly themselves; they read those entries and
 * throw when one is damaged. Plain files and documents bypass the cache and are produced on each
 * request.
 */
#include "content/pack/products.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/console.h"
#include "content/media/atlas.h"
#include "content/media/sound.h"
#include "content/media/video.h"
#include "content/sources/digest.h"
#include "content/sources/parallel.h"

namespace calverin::content {
namespace {

/// Raise one when the code that makes its kind of product changes what comes out.
constexpr std::string_view kImageRevision = "image 2";
constexpr std::string_view kAtlasRevision = "atlas 2";
// Part of the video key as well, so raising it renews the videos too.
constexpr std::string_view kSoundRevision = "sound 3";
constexpr std::string_view kVideoRevision = "video 3";

// A sprite stays PNG whatever its path ends with. `Produce` and `KeyOf` must both decide by this,
// or a key would stand for the wrong format.
bool IsJpeg(const SourceAsset& image) {
    return !image.isSprite() && image.path.ends_with(".jpg");
}

bool IsCostly(const SourceAsset& asset) {
    return asset.kind != AssetKind::File && asset.kind != AssetKind::Document;
}

std::string Produce(const SourceAsset& asset) {
    switch (asset.kind) {
        case AssetKind::Image: {
            ReadSpriteSettings(asset.bytes);  // so that a fault in them is reported at the sprite, not at its atlas
            const Picture picture = Picture::FromSvg(asset.bytes);
            return IsJpeg(asset) ? picture.ToJpeg() : picture.ToPng();
        }
        case AssetKind::Document:
            return WithoutOrigins(asset.data).ToString();
        case AssetKind::Sound:
            return RenderSound(asset.data);
        case AssetKind::Video:
            return RenderVideo(asset.data);
        case AssetKind::File:
            break;
    }
    return asset.bytes;
}

// Page 1 of the atlas key "ab12" is kept as "ab12.1". The first two characters stay the same, so
// the pages lie in the same cache folder as the atlas entry.
std::string PageKey(const std::string& atlasKey, size_t page) {
    return fmt::format("{}.{}", atlasKey, page);
}

std::string PagePath(const std::string& atlasPath, size_t page) {
    return fmt::format("{}.{}.png", atlasPath, page);
}

/// What the cache gave back is not what was written there: someone or something changed it under the build.
[[noreturn]] void ReportDamage(const Cache& cache, const std::string& path, const Exception& error) {
    throw ContentError(
        fmt::format("the cache in {} holds a damaged {} ({}); the cache may be deleted, and the next "
                    "build makes anew what it held",
                    cache.folder().string(), path, error.what()));
}

}  // namespace

std::string KeyOf(const SourceAsset& asset) {
    switch (asset.kind) {
        case AssetKind::Image:
            // The path is left out, so equal pictures at two paths share one entry; the format is
            // in, since the same source may be wanted as both JPEG and PNG.
            return Digest({kImageRevision, IsJpeg(asset) ? "jpeg" : "png", asset.bytes});
        case AssetKind::Sound:
            return Digest({kSoundRevision, asset.data.ToString()});
        case AssetKind::Video:
            return Digest({kVideoRevision, kSoundRevision, asset.data.ToString()});
        default:
            // This is the digest of the outcome itself, so these kinds need no revision.
            return Digest({Produce(asset)});
    }
}

std::string KeyOf(const AtlasPlan& atlas) {
    std::string members;
    for (const auto& [name, sprite] : atlas.sprites) {
        members += Digest({name, KeyOf(*sprite)});
    }
    // The path belongs in the key because the cached atlas file lists its pages by paths made from
    // it: the same sprites under another path need another entry.
    return Digest({kAtlasRevision, atlas.path, members});
}

Products::Products(Cache cache, std::function<void(const std::string&)> note)
    : _cache(std::move(cache)), _note(std::move(note)) {
    if (!_note) {
        _note = [](const std::string& line) { platform::PrintErrorLine("note: ", line); };
    }
}

bool Products::IsToBeMade(const std::string& key, const std::string& path) const {
    std::string why;
    switch (_cache.Look(key, &why)) {
        case Cache::Found::Whole:
            return false;
        case Cache::Found::Missing:
            return true;
        case Cache::Found::Damaged:
            break;
    }
    _note(fmt::format("{} is made anew, since the cache held it damaged: {} ({})", path, why,
                      _cache.FileOf(key).string()));
    return true;
}

bool Products::IsToBeMade(const AtlasPlan& atlas) const {
    const std::string key = KeyOf(atlas);
    // The atlas entry is checked before its pages, since only it tells how many there are. With
    // three pages and "KEY.1" missing, the loop below stops at page 1 and the whole atlas is
    // packed again.
    if (IsToBeMade(key, atlas.path)) {
        return true;
    }
    size_t pageCount = 0;
    try {
        pageCount = Json::Parse(_cache.Read(key))["pages"].items().size();
    } catch (const Exception& error) {
        _note(fmt::format("{} is made anew, since the cache held it damaged: {} ({})", atlas.path, error.what(),
                          _cache.FileOf(key).string()));
        return true;
    }
    for (size_t page = 0; page < pageCount; ++page) {
        if (IsToBeMade(PageKey(key, page), PagePath(atlas.path, page))) {
            return true;
        }
    }
    return false;
}

size_t Products::Prepare(const std::vector<const SourceAsset*>& assets, const std::vector<const AtlasPlan*>& atlases,
                         Problems& problems) const {
    std::vector<const SourceAsset*> wanted = assets;
    std::vector<const AtlasPlan*> missingAtlases;
    for (const AtlasPlan* atlas : atlases) {
        if (IsToBeMade(*atlas)) {
            missingAtlases.push_back(atlas);
            // Packing reads each sprite from the cache, so those that are missing there must be
            // made too. An atlas that is whole needs none of its sprites.
            for (const auto& [name, sprite] : atlas->sprites) {
                wanted.push_back(sprite);
            }
        }
    }
    std::set<std::string> keys;
    std::erase_if(wanted, [&](const SourceAsset* asset) {
        const std::string key = KeyOf(*asset);
        // The order of the tests matters: a key is noted before the cache is asked, so a product
        // shared by two assets is looked up, told of as damaged and written just once.
        return !IsCostly(*asset) || !keys.insert(key).second || !IsToBeMade(key, asset->path);
    });
    // The slowest first, so that no core is left working alone at the end.
    std::stable_sort(wanted.begin(), wanted.end(), [](const SourceAsset* a, const SourceAsset* b) {
        // Kind decides first, by the order of the enumerators in `AssetKind`; the size of the
        // source counts only within one kind.
        return std::pair(a->kind, a->bytes.size()) > std::pair(b->kind, b->bytes.size());
    });

    ParallelFor(wanted.size(), [&](size_t index) {
        const SourceAsset& asset = *wanted[index];
        problems.Guard(asset.origin, [&] { _cache.Write(KeyOf(asset), Produce(asset)); });
    });
    // A sprite that could not be made has no entry for `Pack` to read. Problems that were there
    // before the call hold packing back too.
    if (problems.empty()) {
        ParallelFor(missingAtlases.size(), [&](size_t index) { Pack(*missingAtlases[index]); });
    }
    // Counts assets only, not the atlases packed.
    return wanted.size();
}

void Products::Pack(const AtlasPlan& plan) const {
    std::vector<AtlasSprite> sprites;
    for (const auto& [name, sprite] : plan.sprites) {
        try {
            // The picture comes from the cache, but its settings come from the SVG source.
            sprites.push_back({name, Picture::FromFileBytes(BytesOf(*sprite)), ReadSpriteSettings(sprite->bytes)});
        } catch (const FormatException& error) {
            ReportDamage(_cache, sprite->path, error);
        } catch (const DamagedFileException& error) {
            ReportDamage(_cache, sprite->path, error);
        }
    }
    const Atlas atlas = PackAtlas(sprites);
    const std::string key = KeyOf(plan);
    Json pages;
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        _cache.Write(PageKey(key, page), atlas.pages[page].ToPng());
        // The order counts: `FilesOf` pairs the path at index N with the cache entry "KEY.N".
        pages.Append(PagePath(plan.path, page));
    }
    // Written last: whoever finds it finds its pages.
    _cache.Write(key, Json::Record({{"pages", pages}, {"sprites", atlas.sprites}}).ToString());
}

std::string Products::BytesOf(const SourceAsset& asset) const {
    if (!IsCostly(asset)) {
        return Produce(asset);
    }
    try {
        // A missing entry is not reported as damage: the `FileException` of `Read` passes through
        // to the caller.
        return _cache.Read(KeyOf(asset));
    } catch (const DamagedFileException& error) {
        ReportDamage(_cache, asset.path, error);
    }
}

std::map<std::string, std::string> Products::FilesOf(const AtlasPlan& atlas) const {
    const std::string key = KeyOf(atlas);
    std::map<std::string, std::string> files;
    try {
        // For "ui/icons" with two pages the result holds "ui/icons", "ui/icons.0.png" and
        // "ui/icons.1.png", read from "KEY", "KEY.0" and "KEY.1".
        files[atlas.path] = _cache.Read(key);
        const Json pages = Json::Parse(files[atlas.path])["pages"];
        for (size_t page = 0; page < pages.items().size(); ++page) {
            files[pages[page].AsString()] = _cache.Read(PageKey(key, page));
        }
    } catch (const FormatException& error) {
        ReportDamage(_cache, atlas.path, error);
    } catch (const DamagedFileException& error) {
        ReportDamage(_cache, atlas.path, error);
    }
    return files;
}

}  // namespace calverin::content
