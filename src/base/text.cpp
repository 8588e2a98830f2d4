/*
 * Decodes, encodes, trims, cuts, splits and escapes UTF-8 text. The loops that walk by code point
 * rest on `NextCodePoint`, which consumes at least one byte per call and so gets through malformed
 * input too. It throws at the end of the text, so they compare the position with the size, or test
 * for empty text, before each call. Functions that return views hand out parts of their argument,
 * whose bytes must outlive the result.
 */
#include "base/text.h"

#include <algorithm>

namespace platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// A run of capitals whose small letters all lie the same distance above them.
struct CaseRange {
    char32_t firstUpper;
    char32_t lastUpper;
    char32_t distanceToLower;
};

// The Latin letters are in two ranges because the multiplication sign, U+00D7, lies between them
// and has no lower case.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32},
};

// The byte offset behind that many code points, or the end if there are fewer; so a count of
// `npos` in `Substring` means all the rest.
std::size_t OffsetAfter(std::string_view text, std::size_t codePoints) {
    std::size_t position = 0;
    for (; codePoints > 0 && position < text.size(); --codePoints) {
        NextCodePoint(text, position);
    }
    return position;
}

// Malformed input does not survive this: it is written back as U+FFFD, three bytes, so the result
// can be longer than `text`.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        AppendCodePoint(result, map(NextCodePoint(text, position)));
    }
    return result;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text.at(position++));
    if (lead < 0x80) {
        return lead;
    }
    // Continuation bytes cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and anything
    // above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return kReplacementCharacter;
    }
    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the payload of the lead byte: five, four or three bits for one, two or three
    // trailing bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (std::size_t i = 0; i < trailing; ++i, ++position) {
        // A sequence cut short is one replacement; what follows is read anew.
        if (position == text.size() || (static_cast<unsigned char>(text[position]) & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text[position]) & 0x3F);
    }
    // Written longer than it needs, half of a surrogate pair, or past the last code point.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The whole sequence has been consumed here, so E0 80 80 reads as one replacement, not three.
    return codePoint < kLeast[trailing] || isSurrogate || codePoint > 0x10FFFF ? kReplacementCharacter : codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeadMarks[trailing] | codePoint >> (6 * trailing));
    // U+20AC has two trailing bytes: the lead is E2, then shifts 6 and 0 give 82 and AC. For ASCII
    // the shift starts at -6 and nothing follows.
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) {
        codePoints += NextCodePoint(text, position);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendCodePoint(text, codePoint);
    }
    return text;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        NextCodePoint(text, position);
    }
    return count;
}

std::string_view Substring(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(OffsetAfter(text, first));
    return text.substr(0, OffsetAfter(text, count));
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimStart(std::string_view text) {
    // `next` goes back to 0 each round because removing the prefix moves the start of `text`.
    for (std::size_t next = 0; !text.empty() && IsWhiteSpace(NextCodePoint(text, next)); next = 0) {
        text.remove_prefix(next);
    }
    return text;
}

namespace {

bool IsDirectionMark(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

/// Reads the code point at `position`, or the malformed bytes there, and appends it as `EscapeControls` writes it.
void AppendEscaped(std::string& escaped, std::string_view text, std::size_t& position) {
    const auto escape = [&escaped](char letter, char32_t value, int digits) {
        constexpr char kDigits[] = "0123456789abcdef";
        escaped += '\\';
        escaped += letter;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
            escaped += kDigits[value >> shift & 0xF];
        }
    };
    const std::size_t start = position;
    const char32_t c = NextCodePoint(text, position);
    const std::string_view read = text.substr(start, position - start);
    // A U+FFFD that really stands in the text is three well-formed bytes and is kept; any other
    // bytes that decode to it are malformed and are escaped one by one.
    if (c == kReplacementCharacter && read != "\xEF\xBF\xBD") {
        for (const char byte : read) {
            escape('x', static_cast<unsigned char>(byte), 2);
        }
    } else if (c == '\n' || c == '\r') {
        escaped += c == '\n' ? "\\n" : "\\r";
    } else if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) {
        escape('x', c, 2);
    } else if (IsDirectionMark(c)) {
        escape('u', c, 4);
    } else {
        escaped += read;
    }
}

/// The length of the beginning of `text` whose escaped form fits in `maxBytes`, in whole code points.
std::size_t EscapedPrefix(std::string_view text, std::size_t maxBytes) {
    std::string escaped;
    std::size_t kept = 0;
    for (std::size_t position = 0; position < text.size();) {
        AppendEscaped(escaped, text, position);
        // `kept` still marks the end of the code point before, so an escape is never cut in half.
        if (escaped.size() > maxBytes) {
            break;
        }
        kept = position;
    }
    return kept;
}

}  // namespace

std::string CutText(std::string_view text, std::size_t maxBytes, TextMeasure measure) {
    const bool fits =
        measure == TextMeasure::AsItStands ? text.size() <= maxBytes : EscapedPrefix(text, maxBytes) == text.size();
    if (fits) {
        return std::string(text);
    }
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), text.size());
    const std::string note = "\u2026 (" + std::string(digits, end) + " bytes in all)";
    // The note's own length comes off first. For 614400 bytes it takes 25, the ellipsis being
    // three of them, so a limit of 64 leaves 39 for the text.
    const std::size_t room = maxBytes > note.size() ? maxBytes - note.size() : 0;
    if (measure == TextMeasure::Escaped) {
        return std::string(text.substr(0, EscapedPrefix(text, room))) + note;
    }
    std::size_t kept = room;
    // Back to the first byte of a code point, which no continuation byte is.
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) {
        --kept;
    }
    return std::string(text.substr(0, kept)) + note;
}

std::string EscapeControls(std::string_view text) {
    // Bytes of 0x80 and up fail this whether `char` is signed or not, so text beyond ASCII is
    // decoded and judged by code point.
    const auto isPlain = [](char c) { return (c >= ' ' && c < 0x7F) || c == '\t'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
        return std::string(text);
    }
    std::string escaped;
    for (std::size_t position = 0; position < text.size();) {
        AppendEscaped(escaped, text, position);
    }
    return escaped;
}

// Scans forward, as the decoder only reads that way, and remembers the end of the last code point
// that is not white space. Text of nothing but white space leaves `end` at 0.
std::string_view TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t position = 0; position < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, position))) {
            end = position;
        }
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

char32_t ToLower(char32_t codePoint) {
    for (const auto& [first, last, distance] : kCaseRanges) {
        if (codePoint >= first && codePoint <= last) {
            return codePoint + distance;
        }
    }
    return codePoint;
}

char32_t ToUpper(char32_t codePoint) {
    for (const auto& [first, last, distance] : kCaseRanges) {
        // Tests the range of small letters: U+0451 lies in 0x450 to 0x45F and becomes U+0401.
        // Letters outside the table, such as U+00DF, stay as they are.
        if (codePoint >= first + distance && codePoint <= last + distance) {
            return codePoint - distance;
        }
    }
    return codePoint;
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, ToUpper);
}

std::vector<std::string_view> Split(std::string_view text, char separator, SplitMode mode) {
    std::vector<std::string_view> pieces;
    // `<=` lets a separator at the very end yield a last empty piece: "a," gives "a" and "". Empty
    // text gives one empty piece, or none with `SkipEmpty`.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || mode == SplitMode::KeepEmpty) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it replaces nothing. Inserted text is not
    // searched again, so `to` may contain `from`.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

}  // namespace platform
