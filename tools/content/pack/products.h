// What assets become, each made once and then taken from the cache.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/pack/cache.h"
#include "content/sources/catalogue.h"

namespace calverin::content {

/// Sprites that share pages: those of one folder of a bundle, or of one sheet.
struct AtlasPlan {
    std::string path;
    /// By name.
    std::map<std::string, const SourceAsset*> sprites;
};

/// Changes whenever the bytes that come out would.
std::string KeyOf(const SourceAsset& asset);
std::string KeyOf(const AtlasPlan& atlas);

class Products {
public:
    explicit Products(Cache cache) : _cache(std::move(cache)) {}

    /// Draws, mixes and packs, in parallel, whatever the cache lacks. Returns how many assets that was.
    size_t Prepare(const std::vector<const SourceAsset*>& assets, const std::vector<const AtlasPlan*>& atlases,
                   Problems& problems) const;

    /// Both need `Prepare` to have succeeded.
    std::string BytesOf(const SourceAsset& asset) const;
    /// The atlas file and its pages, by path.
    std::map<std::string, std::string> FilesOf(const AtlasPlan& atlas) const;

private:
    void Pack(const AtlasPlan& plan) const;

    Cache _cache;
};

}  // namespace calverin::content
