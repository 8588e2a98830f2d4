// UTF-8 text, counted and trimmed by code point, and numbers read without the locale or from the bytes of a file.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The code point at `position`, which moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

std::size_t CodePointCount(std::string_view text);

/// At most `count` code points, from the one with the index `first`.
std::string_view Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

bool IsWhiteSpace(char32_t codePoint);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

/// Case conversion of Latin and Cyrillic letters.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

enum class SplitMode { KeepEmpty, SkipEmpty };

/// The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator, SplitMode mode = SplitMode::KeepEmpty);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// How a text is measured against the room that it has.
enum class TextMeasure {
    AsItStands,
    /// As `EscapeControls` writes it, for a text that is shown so.
    Escaped,
};

/// The text as it stands where it fits in `maxBytes` (at least 64), else as much of its beginning, in whole code
/// points, as fits there with a note of the length that it had: "… (614400 bytes in all)".
std::string CutText(std::string_view text, std::size_t maxBytes, TextMeasure measure = TextMeasure::AsItStands);

/// The text with its controls but the tab, its marks that turn the direction of writing and its malformed bytes
/// written as escapes (\n, \x1b, \u202e, \xff), so that a line shows on a terminal as one line of what it holds.
std::string EscapeControls(std::string_view text);

/// The whole text, apart from white space around it, as an integer or floating-point number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The bytes, at most eight, as one unsigned number with the first of them highest, as binary formats store one.
constexpr std::uint64_t ReadBigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

}  // namespace platform
