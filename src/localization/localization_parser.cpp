/*
 * Splits a text into lines and hands each to the raw handler as it stands, before any check, then
 * passes each entry on as a key and a value. The parser itself keeps nothing, and the first bad
 * line ends the parse. A text with no entries is an error unless allowEmpty is set.
 */
#include "localization/localization_parser.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "support/text/parsing.h"

namespace calverin {
namespace {

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsDigit(c);
}

bool IsValidKey(std::string_view key) {
    return !key.empty() && !IsDigit(key.front()) && std::all_of(key.begin(), key.end(), IsKeyCharacter);
}

}  // namespace

void LocalizationParser::Parse(std::string_view content, const KeyValueHandler& keyValueHandler,
                               const RawLineHandler& rawLineHandler, bool allowEmpty) {
    Require(keyValueHandler, "keyValueHandler");
    // Line numbers in errors count from the first line of this trimmed text.
    const std::string text = ReplaceAll(TrimLatin1(content), "\r\n", "\n");
    if (text.empty()) {
        if (!allowEmpty) {
            throw ArgumentException("Content is empty!");
        }
        return;
    }

    int lineNumber = 0;
    bool hasEntries = false;
    for (const std::string_view rawLine : Split(text, '\n')) {
        ++lineNumber;
        rawLineHandler(rawLine);
        const std::string_view line = TrimLatin1(rawLine);
        if (line.empty() || line.starts_with('#') || line.starts_with("//")) {
            continue;
        }
        const std::size_t sign = line.find('=');
        if (sign == line.npos) {
            throw ArgumentException(Concat("Equality sign (=) has not been found at line ", lineNumber));
        }
        // The key isn't trimmed, so "a = b" is refused for the space after "a", while "a= b" gives
        // the value " b".
        const std::string_view key = line.substr(0, sign);
        if (!IsValidKey(key)) {
            throw ArgumentException(Concat("Invalid key at line ", lineNumber));
        }
        keyValueHandler(key, ReplaceAll(line.substr(sign + 1), "\\n", "\n"));
        hasEntries = true;
    }
    if (!hasEntries && !allowEmpty) {
        throw ArgumentException("Lines with key=value hasn't been found!");
    }
}

}  // namespace calverin
