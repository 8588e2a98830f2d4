// What assets become, each made once and then taken from the cache.
#pragma once

#include <functional>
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
    /// Tells a line such as "note: ... is made anew" to `note`, or else to the error stream.
    explicit Products(Cache cache, std::function<void(const std::string&)> note = {});

    /// Draws, mixes and packs, in parallel, whatever the cache lacks or holds damaged, each damaged entry told in a
    /// line of its own. Returns how many assets that was.
    size_t Prepare(const std::vector<const SourceAsset*>& assets, const std::vector<const AtlasPlan*>& atlases,
                   Problems& problems) const;

    /// Both need `Prepare` to have succeeded.
    std::string BytesOf(const SourceAsset& asset) const;
    /// The atlas file and its pages, by path.
    std::map<std::string, std::string> FilesOf(const AtlasPlan& atlas) const;

private:
    void Pack(const AtlasPlan& plan) const;
    /// Whether the entry of `key`, of the product at `path`, is to be made: missing or damaged, which is told.
    bool IsToBeMade(const std::string& key, const std::string& path) const;
    /// Whether any of the atlas's files is to be made.
    bool IsToBeMade(const AtlasPlan& atlas) const;

    Cache _cache;
    std::function<void(const std::string&)> _note;
};

}  // namespace calverin::content
