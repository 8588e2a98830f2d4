// The texts of the alerts about files, which the start may have to show when the texts themselves cannot be read: in
// each language, built into the game, so that the player reads words and the file's place where the key alone would
// stand, whatever a damaged texts file lacks.
#pragma once

#include <optional>
#include <string_view>

#include "localization/locale.h"

namespace calverin {

/// None for a key that has no built-in text.
std::optional<std::string_view> BuiltInText(std::string_view key, Language language);

}  // namespace calverin
