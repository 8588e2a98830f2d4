/*
 * Fills the numbered placeholders of a pattern and turns floating-point numbers into text.
 * FormatList copies the pattern character by character and hands the inside of each pair of braces
 * to FillPlaceholder, which looks up the argument and pads it if asked. A malformed pattern ends
 * in ThrowBadPattern, which quotes the whole of it.
 */
#include "base/format.h"

#include <fmt/format.h>

#include "base/text.h"

namespace platform {
namespace {

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw FormatException(fmt::format("Bad placeholder in \"{}\"", pattern));
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const std::string> arguments,
                            std::string_view pattern) {
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        ThrowBadPattern(pattern);
    }
    std::string text = arguments[*index];
    if (colon == std::string_view::npos) {
        return text;
    }
    const std::string_view style = placeholder.substr(colon + 1);
    // A bare "D" asks for 0 digits and so pads nothing.
    const auto digits = style.size() > 1 ? ParseNumber<std::uint8_t>(style.substr(1)) : std::uint8_t{0};
    if (!style.starts_with('D') || !digits) {
        ThrowBadPattern(pattern);
    }
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    // Zeros go in after the sign, which does not count as a digit: "-5" under "D3" has 1 digit,
    // gets 2 zeros at position 1 and reads "-005". An argument that is no integer stays as it is.
    if (ParseNumber<std::int64_t>(text) && text.size() - sign < *digits) {
        text.insert(sign, *digits - (text.size() - sign), '0');
    }
    return text;
}

}  // namespace

std::string NumberText(float value) {
    return fmt::to_string(value);
}

std::string NumberText(double value) {
    return fmt::to_string(value);
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else {
            const std::size_t close = pattern.find('}', i);
            if (c == '}' || close == std::string_view::npos) {
                ThrowBadPattern(pattern);
            }
            text += FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments, pattern);
            i = close;
        }
    }
    return text;
}

}  // namespace platform
