// A typed line as words, and a word as the value that a command takes.
//
//   AddBooster Hammer 3      Run "a = 1" 'b = "two"'      AddBonus [1, 2, 4]
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/text.h"

namespace calverin::debug {

struct Word {
    enum class Kind { Bare, Quoted, List };

    Kind kind = Kind::Bare;
    /// Without its quotes or brackets.
    std::string text;
};

/// Between quotes of either kind, a backslash takes the next quote or backslash as it is. Throws `FormatException` for
/// a quote or bracket that is not closed, or that the next word touches.
std::vector<Word> SplitCommandLine(std::string_view line);

/// A member by its name, in any case, or by its number.
std::optional<std::int64_t> ReadEnumMember(const platform::EnumTable& table, std::string_view text);
std::string DescribeEnumMembers(const platform::EnumTable& table);

/// How a type of argument is read (`Read` gives nothing for a word that does not fit) and named to the user.
template <class T>
struct Argument;

template <std::integral T>
struct Argument<T> {
    static std::string Name() { return std::is_signed_v<T> ? "int" : "uint" + std::to_string(8 * sizeof(T)); }
    static std::optional<T> Read(const Word& word) {
        return word.kind == Word::Kind::Bare ? platform::ParseNumber<T>(word.text) : std::nullopt;
    }
};

template <platform::NamedEnum E>
struct Argument<E> {
    static std::string Name() { return DescribeEnumMembers(EnumTableOf(E{})); }
    static std::optional<E> Read(const Word& word) {
        const auto value = word.kind == Word::Kind::Bare ? ReadEnumMember(EnumTableOf(E{}), word.text) : std::nullopt;
        return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
    }
};

template <>
struct Argument<bool> {
    static std::string Name() { return "true|false"; }
    static std::optional<bool> Read(const Word& word);
};

template <>
struct Argument<float> {
    static std::string Name() { return "float"; }
    static std::optional<float> Read(const Word& word);
};

template <>
struct Argument<std::string> {
    static std::string Name() { return "text"; }
    static std::optional<std::string> Read(const Word& word);
};

template <>
struct Argument<std::vector<int>> {
    static std::string Name() { return "[int, ...]"; }
    static std::optional<std::vector<int>> Read(const Word& word);
};

}  // namespace calverin::debug
