// Lists of texts as JSON arrays.
#pragma once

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

}  // namespace platform
