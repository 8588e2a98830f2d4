// The markup of labels: <color=#rgb|#rrggbb|#rrggbbaa|name> and <indent=units>, each closed by its end tag and each
// able to nest. Anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace platform {

struct StyledCharacter {
    char32_t code = 0;
    /// None where the label's own colour applies.
    std::optional<Color> color;
    float indent = 0;
};

using StyledText = std::vector<StyledCharacter>;

StyledText ParseRichText(std::string_view text);
/// Every character as it stands, tags included.
StyledText ParsePlainText(std::string_view text);

}  // namespace platform
