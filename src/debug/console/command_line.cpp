/*
 * Splits a typed line into words and reads a word as a typed value. The first character of a word
 * decides whether it is quoted, a list or bare, and the Take functions shorten the line as they
 * go. The kind is kept, so that a reader can refuse a word of the wrong sort. Malformed lines
 * throw, while a word that does not fit its type gives an empty optional.
 */
#include "debug/console/command_line.h"

#include <cmath>

#include "base/exceptions.h"
#include "base/format.h"

namespace calverin::debug {

namespace {

// Each takes its word off the front of the line.

Word TakeQuoted(std::string_view& line) {
    const char quote = line.front();
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == quote) {
            line.remove_prefix(i + 1);
            return {Word::Kind::Quoted, text};
        }
        // A backslash before any other character stays in the text, so \n remains two characters.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == quote || line[i + 1] == '\\')) {
            ++i;
        }
        text += line[i];
    }
    throw FormatException(Concat("The closing ", quote, " is missing."));
}

Word TakeList(std::string_view& line) {
    const std::size_t end = line.find(']');
    if (end == std::string_view::npos) {
        throw FormatException("The closing ] is missing.");
    }
    // The first ] ends the list, so lists do not nest. For "[1, 2] x" the end is 5 and the text is
    // the four characters "1, 2".
    Word word{Word::Kind::List, std::string(line.substr(1, end - 1))};
    line.remove_prefix(end + 1);
    return word;
}

Word TakeBare(std::string_view& line) {
    // With no blank left, find_first_of gives npos and substr takes the whole rest.
    Word word{Word::Kind::Bare, std::string(line.substr(0, line.find_first_of(" \t\r\n")))};
    line.remove_prefix(word.text.size());
    return word;
}

}  // namespace

std::vector<Word> SplitCommandLine(std::string_view line) {
    std::vector<Word> words;
    for (line = Trim(line); !line.empty(); line = TrimStart(line)) {
        const char first = line.front();
        words.push_back(first == '"' || first == '\'' ? TakeQuoted(line)
                        : first == '['                ? TakeList(line)
                                                      : TakeBare(line));
        // If trimming removes nothing, the next word touches this one, as in "a"b.
        if (!line.empty() && TrimStart(line).size() == line.size()) {
            throw FormatException(Concat("A space is missing before ", line));
        }
    }
    return words;
}

std::optional<std::int64_t> ReadEnumMember(const EnumTable& table, std::string_view text) {
    for (const auto& [name, value] : table.members()) {
        // Text that is not a number gives an empty optional, which equals no value.
        if (ToLower(name) == ToLower(text) || ParseNumber<std::int64_t>(text) == value) {
            return value;
        }
    }
    return std::nullopt;
}

std::string DescribeEnumMembers(const EnumTable& table) {
    std::vector<std::string_view> names;
    for (const EnumTable::Member& member : table.members()) {
        names.push_back(member.name);
    }
    return Join(names, "|");
}

std::optional<bool> Argument<bool>::Read(const Word& word) {
    // Only a bare word counts, so a quoted "true" is refused.
    const std::string text = word.kind == Word::Kind::Bare ? ToLower(word.text) : "";
    if (text == "true" || text == "1") {
        return true;
    }
    return text == "false" || text == "0" ? std::optional(false) : std::nullopt;
}

std::optional<float> Argument<float>::Read(const Word& word) {
    const auto value = word.kind == Word::Kind::Bare ? ParseNumber<float>(word.text) : std::nullopt;
    // Infinity and NaN are refused even if they parse.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::string> Argument<std::string>::Read(const Word& word) {
    return word.kind == Word::Kind::List ? std::nullopt : std::optional(word.text);
}

std::optional<std::vector<int>> Argument<std::vector<int>>::Read(const Word& word) {
    if (word.kind != Word::Kind::List) {
        return std::nullopt;
    }
    // Items go between commas or spaces; a comma with no item before or after it is one left out.
    std::vector<int> values;
    const std::vector<std::string_view> pieces = Split(word.text, ',');
    for (const std::string_view piece : pieces) {
        // A single blank piece is an empty list, so [] is accepted while [1,,2] and [1,] are not.
        // [1 2, 3] gives 1, 2 and 3.
        if (pieces.size() > 1 && Trim(piece).empty()) {
            return std::nullopt;
        }
        for (const std::string_view item : Split(piece, ' ', SplitMode::SkipEmpty)) {
            const auto value = ParseNumber<int>(item);
            if (!value) {
                return std::nullopt;
            }
            values.push_back(*value);
        }
    }
    return values;
}

}  // namespace calverin::debug
