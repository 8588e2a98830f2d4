// Lists of texts as JSON arrays, and the names of a record, each of which must be given once.
#pragma once

#include <algorithm>
#include <string_view>

#include "base/exceptions.h"
#include "base/json.h"

namespace platform {

inline Json TextsToJson(const std::vector<std::string>& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

/// Throws `FormatException` for anything but an array of texts.
inline std::vector<std::string> TextsFromJson(const Json& json) {
    std::vector<std::string> texts;
    for (const Json& item : json.items()) {
        texts.push_back(item.AsString());
    }
    return texts;
}

/// Throws `FormatException` where a text is given twice: `what` is said of it ("is a scene").
inline void RequireDistinct(std::vector<std::string_view> texts, std::string_view what) {
    std::sort(texts.begin(), texts.end());
    if (const auto twice = std::adjacent_find(texts.begin(), texts.end()); twice != texts.end()) {
        throw FormatException(std::string("\"").append(*twice).append("\" ").append(what).append(" twice"));
    }
}

/// Throws `FormatException` where `record` names a member twice, since either could be the one meant.
inline void RequireDistinctMembers(const Json& record, std::string_view what) {
    std::vector<std::string_view> names;
    for (const auto& member : record.members()) {
        names.push_back(member.first);
    }
    RequireDistinct(std::move(names), what);
}

}  // namespace platform
