#include "content/pack/products.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/media/atlas.h"
#include "content/media/sound.h"
#include "content/media/video.h"
#include "content/sources/digest.h"
#include "content/sources/parallel.h"

namespace calverin::content {
namespace {

/// Raise one when the code that makes its kind of product changes what comes out.
constexpr std::string_view kImageRevision = "image 1";
constexpr std::string_view kAtlasRevision = "atlas 1";
constexpr std::string_view kSoundRevision = "sound 2";
constexpr std::string_view kVideoRevision = "video 2";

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

std::string PageKey(const std::string& atlasKey, size_t page) {
    return fmt::format("{}.{}", atlasKey, page);
}

/// What the cache gave back is not what was written there: someone or something changed it under the build.
[[noreturn]] void ReportDamage(const Cache& cache, const std::string& path, const FormatException& error) {
    throw ContentError(
        fmt::format("the cache in {} holds a damaged {} ({}); the cache may be deleted, and the next "
                    "build makes anew what it held",
                    cache.folder().string(), path, error.what()));
}

}  // namespace

std::string KeyOf(const SourceAsset& asset) {
    switch (asset.kind) {
        case AssetKind::Image:
            return Digest({kImageRevision, IsJpeg(asset) ? "jpeg" : "png", asset.bytes});
        case AssetKind::Sound:
            return Digest({kSoundRevision, asset.data.ToString()});
        case AssetKind::Video:
            return Digest({kVideoRevision, kSoundRevision, asset.data.ToString()});
        default:
            return Digest({Produce(asset)});
    }
}

std::string KeyOf(const AtlasPlan& atlas) {
    std::string members;
    for (const auto& [name, sprite] : atlas.sprites) {
        members += Digest({name, KeyOf(*sprite)});
    }
    return Digest({kAtlasRevision, atlas.path, members});
}

size_t Products::Prepare(const std::vector<const SourceAsset*>& assets, const std::vector<const AtlasPlan*>& atlases,
                         Problems& problems) const {
    std::vector<const SourceAsset*> wanted = assets;
    std::vector<const AtlasPlan*> missingAtlases;
    for (const AtlasPlan* atlas : atlases) {
        if (!_cache.Contains(KeyOf(*atlas))) {
            missingAtlases.push_back(atlas);
            for (const auto& [name, sprite] : atlas->sprites) {
                wanted.push_back(sprite);
            }
        }
    }
    std::set<std::string> keys;
    std::erase_if(wanted, [&](const SourceAsset* asset) {
        const std::string key = KeyOf(*asset);
        return !IsCostly(*asset) || _cache.Contains(key) || !keys.insert(key).second;
    });
    // The slowest first, so that no core is left working alone at the end.
    std::stable_sort(wanted.begin(), wanted.end(), [](const SourceAsset* a, const SourceAsset* b) {
        return std::pair(a->kind, a->bytes.size()) > std::pair(b->kind, b->bytes.size());
    });

    ParallelFor(wanted.size(), [&](size_t index) {
        const SourceAsset& asset = *wanted[index];
        problems.Guard(asset.origin, [&] { _cache.Write(KeyOf(asset), Produce(asset)); });
    });
    if (problems.empty()) {
        ParallelFor(missingAtlases.size(), [&](size_t index) { Pack(*missingAtlases[index]); });
    }
    return wanted.size();
}

void Products::Pack(const AtlasPlan& plan) const {
    std::vector<AtlasSprite> sprites;
    for (const auto& [name, sprite] : plan.sprites) {
        try {
            sprites.push_back({name, Picture::FromFileBytes(BytesOf(*sprite)), ReadSpriteSettings(sprite->bytes)});
        } catch (const FormatException& error) {
            ReportDamage(_cache, sprite->path, error);
        }
    }
    const Atlas atlas = PackAtlas(sprites);
    const std::string key = KeyOf(plan);
    Json pages;
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        _cache.Write(PageKey(key, page), atlas.pages[page].ToPng());
        pages.Append(fmt::format("{}.{}.png", plan.path, page));
    }
    // Written last: whoever finds it finds its pages.
    _cache.Write(key, Json::Record({{"pages", pages}, {"sprites", atlas.sprites}}).ToString());
}

std::string Products::BytesOf(const SourceAsset& asset) const {
    return IsCostly(asset) ? _cache.Read(KeyOf(asset)) : Produce(asset);
}

std::map<std::string, std::string> Products::FilesOf(const AtlasPlan& atlas) const {
    const std::string key = KeyOf(atlas);
    std::map<std::string, std::string> files{{atlas.path, _cache.Read(key)}};
    try {
        const Json pages = Json::Parse(files[atlas.path])["pages"];
        for (size_t page = 0; page < pages.items().size(); ++page) {
            files[pages[page].AsString()] = _cache.Read(PageKey(key, page));
        }
    } catch (const FormatException& error) {
        ReportDamage(_cache, atlas.path, error);
    }
    return files;
}

}  // namespace calverin::content
