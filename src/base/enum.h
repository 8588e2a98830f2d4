// Enumerations that know the names of their members, for logs, save rows, templates and the console.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/exceptions.h"

/// Declares, at namespace scope, an `enum class` with its name table. A value, where given, is an integer literal or
/// `1 << n`:  NAMED_ENUM(Suit, None = -1, Hearts, Spades = 4);
#define NAMED_ENUM(Name, ...) NAMED_ENUM_OF(Name, int, __VA_ARGS__)

#define NAMED_ENUM_OF(Name, Underlying, ...)                                 \
    enum class Name : Underlying;                                            \
    [[maybe_unused]] inline const ::platform::EnumTable& EnumTableOf(Name) { \
        static const ::platform::EnumTable table(#Name, #__VA_ARGS__);       \
        return table;                                                        \
    }                                                                        \
    enum class Name : Underlying { __VA_ARGS__ }

/// Gives an enumeration of flags its bit operators.
#define FLAG_OPERATORS(Name)                                            \
    constexpr Name operator|(Name a, Name b) {                          \
        return Name(::platform::ToNumber(a) | ::platform::ToNumber(b)); \
    }                                                                   \
    constexpr Name operator&(Name a, Name b) {                          \
        return Name(::platform::ToNumber(a) & ::platform::ToNumber(b)); \
    }                                                                   \
    constexpr Name operator~(Name a) {                                  \
        return Name(~::platform::ToNumber(a));                          \
    }                                                                   \
    constexpr Name& operator|=(Name& a, Name b) {                       \
        return a = a | b;                                               \
    }                                                                   \
    constexpr Name& operator&=(Name& a, Name b) {                       \
        return a = a & b;                                               \
    }                                                                   \
    static_assert(std::is_enum_v<Name>)

namespace platform {

class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    /// `declaration` is the text between the braces of the enumeration, and must outlive the table.
    EnumTable(std::string_view name, std::string_view declaration);

    std::string_view name() const { return _name; }
    const std::vector<Member>& members() const { return _members; }

    const Member* Find(std::int64_t value) const;
    const Member* Find(std::string_view name) const;

    /// The first member's name with that value, or else the number.
    std::string NameOf(std::int64_t value) const;

private:
    std::string_view _name;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

template <class E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// Whether `flags` holds every bit of `flag`.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    return (ToNumber(flags) & ToNumber(flag)) == ToNumber(flag);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf(value).Find(static_cast<std::int64_t>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable::Member* member = EnumTableOf(E{}).Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

/// All members, in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

/// For the branch of a switch that no valid argument reaches.
template <NamedEnum E>
[[noreturn]] void ThrowInvalidEnum(std::string_view paramName, E value) {
    throw InvalidEnumArgumentException(paramName, static_cast<long long>(value), EnumTableOf(value).name());
}

}  // namespace platform
