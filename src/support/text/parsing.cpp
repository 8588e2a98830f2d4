/*
 * Scans small texts without changing them. Trimming and finding brackets return views, so the
 * caller's text must outlive the result; the emotion and the version come back as strings of their
 * own.
 */
#include "support/text/parsing.h"

#include "base/exceptions.h"
#include "base/text.h"

namespace calverin {
namespace {

/// One to three numbers joined by points; a point may also follow the last.
bool IsSystemVersion(std::string_view text) {
    if (text.ends_with('.')) {
        text.remove_suffix(1);
    }
    const std::vector<std::string_view> numbers = Split(text, '.');
    // A lone "." is empty by now and fails, and "1..2" fails for its empty middle number.
    return !text.empty() && numbers.size() <= 3 &&
           std::all_of(numbers.begin(), numbers.end(), [](std::string_view number) {
               return !number.empty() && std::all_of(number.begin(), number.end(), IsDigit);
           });
}

}  // namespace

std::string_view TrimLatin1(std::string_view text) {
    // Starts at the end, so a text of nothing but white space gives an empty view. Otherwise the
    // first kept character lowers begin and each kept one moves end: "  a b " gives 2 and 5.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t position = next;
        // The range is tested first, so that white space above U+00FF counts as text.
        if (const char32_t c = NextCodePoint(text, next); c > 0xFF || !IsWhiteSpace(c)) {
            begin = std::min(begin, position);
            end = next;
        }
    }
    return text.substr(begin, end - begin);
}

bool IsDigitAt(std::string_view text, int position) {
    const std::string_view character = position < 0 ? std::string_view() : Substring(text, position, 1);
    // One byte is enough, since in UTF-8 the digits 0 to 9 are single bytes and no longer
    // character begins with one.
    return !character.empty() && IsDigit(character.front());
}

std::optional<Bracketed> FindBracketed(std::string_view text, std::size_t from) {
    for (std::size_t open = text.find('[', from); open != text.npos; open = text.find('[', open + 1)) {
        // Skipping one character keeps the inside from being empty: "[]" does not match, and "[]]"
        // has "]" inside.
        const std::size_t close = text.find(']', open + 2);
        if (close == text.npos) {
            // Without a "]" from here on, no later "[" could be closed either.
            break;
        }
        // A line break inside rejects only this "[", and the search goes on: "[a\n[b]" finds "b".
        if (const std::string_view inside = text.substr(open + 1, close - open - 1); inside.find('\n') == inside.npos) {
            return Bracketed{text.substr(0, open), inside, text.substr(close + 1)};
        }
    }
    return std::nullopt;
}

std::string GetEmotionUidByScriptCommandParam(std::string_view commandParam) {
    return ReplaceAll(RequireNotEmpty(commandParam, "commandParam"), "spec:", "");
}

std::string GetAndroidVersion(std::string_view operatingSystem) {
    const std::vector<std::string_view> words = Split(operatingSystem, ' ');
    // More than three words means that something must follow the version, so "Android OS 10" alone
    // is "Unknown".
    const bool matches = operatingSystem.starts_with("Android OS ") && words.size() > 3 && IsSystemVersion(words[2]);
    return std::string(matches ? words[2] : "Unknown");
}

}  // namespace calverin
