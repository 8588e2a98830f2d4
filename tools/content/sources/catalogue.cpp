/*
 * Finds and adds assets and texts in the maps of a Catalogue, and reads or strips the origin
 * members of documents. Add asks Find first, so the first asset of a path stays and a later one
 * becomes a problem that names the first one's place.
 */
#include "content/sources/catalogue.h"

#include <fmt/format.h>

namespace calverin::content {

const SourceAsset* Catalogue::Find(std::string_view path) const {
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : &found->second;
}

const TextTable& Catalogue::TextsOf(const std::string& file, std::string_view language) const {
    // One shared empty table for both misses, so that the returned reference outlives the call.
    static const TextTable none;
    const auto languages = texts.find(file);
    if (languages == texts.end()) {
        return none;
    }
    const auto table = languages->second.find(language);
    return table == languages->second.end() ? none : table->second;
}

void Catalogue::Add(SourceAsset asset, Problems& problems) {
    if (const SourceAsset* first = Find(asset.path)) {
        problems.Add(asset.origin, fmt::format("{} is already declared at {}", asset.path, first->origin.ToString()));
        return;
    }
    // The key is a string of its own, because the asset that holds the path is moved into the same
    // entry.
    assets.emplace(std::string(asset.path), std::move(asset));
}

Location OriginOf(const Json& record, const Location& fallback) {
    return record.isRecord() && record.Has(kOriginMember) ? Location::Parse(record[kOriginMember].AsString())
                                                          : fallback;
}

Json WithoutOrigins(const Json& document) {
    if (document.isArray()) {
        Json::Items items;
        for (const Json& item : document.items()) {
            items.push_back(WithoutOrigins(item));
        }
        return Json::Array(std::move(items));
    }
    if (document.isRecord()) {
        Json::Members members;
        for (const auto& [key, value] : document.members()) {
            // Dropped at every depth: {"a": {"@": "x.lua:3", "b": 1}} becomes {"a": {"b": 1}}.
            if (key != kOriginMember) {
                members.emplace_back(key, WithoutOrigins(value));
            }
        }
        return Json::Record(std::move(members));
    }
    return document;
}

}  // namespace calverin::content
