#include "localization/built_in_texts.h"

#include <utility>

namespace calverin {

std::optional<std::string_view> BuiltInText(std::string_view key) {
    // Each text reads as the one of the English file does, so that what the player is told does not change with the
    // fault.
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {"device_error_damaged_msg", "A file of the game is damaged: {0}. Reinstall the game and try again."},
        {"device_error_missing_msg",
         "A file of the game is missing. It should be at {0}. Reinstall the game and try again."},
        {"startup_failed_error_message", "The game could not start. Please restart it."},
    };
    for (const auto& [textKey, text] : kTexts) {
        if (textKey == key) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace calverin
