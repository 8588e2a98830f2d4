// Readers of the game's small text formats. The views that they return point into the text that they were given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calverin {

/// Narrower than `Trim`: only U+0009 to U+000D, U+0020, U+0085 and U+00A0 go, so a text can keep a typographic space.
std::string_view TrimLatin1(std::string_view text);

constexpr bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

/// `position` counts code points; false outside the text.
bool IsDigitAt(std::string_view text, int position);

struct Bracketed {
    std::string_view before;
    std::string_view inside;
    std::string_view after;
};

/// The first "[" at or after `from` that is followed, on its line, by at least one character and then the nearest "]".
std::optional<Bracketed> FindBracketed(std::string_view text, std::size_t from = 0);

/// The emotion parameter of a script command, which must not be empty, without its "spec:" marker.
std::string GetEmotionUidByScriptCommandParam(std::string_view commandParam);

/// "10.0.1" out of "Android OS 10.0.1 / API-29"; "Unknown" for the description of any other system.
std::string GetAndroidVersion(std::string_view operatingSystem);

}  // namespace calverin
