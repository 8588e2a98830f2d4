// The few texts that the start may have to show when the texts themselves cannot be read: in English, built into the
// game, so that the player reads words and the file's place where the key alone would stand.
#pragma once

#include <optional>
#include <string_view>

namespace calverin {

/// None for a key that has no built-in text.
std::optional<std::string_view> BuiltInText(std::string_view key);

}  // namespace calverin
