// The text forms of values, and the numbered placeholders ("{0}", "{1:D2}") of the game's texts.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/enum.h"
#include "base/object.h"

namespace platform {

/// The shortest text that reads back as the same number.
std::string NumberText(float value);
std::string NumberText(double value);

/// Flags read "True" and "False", enumerations by name, what is absent "null", and classes by their `ToString`.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(ToNumber(value));
    } else if constexpr (kIsRef<T>) {
        return value ? value.owner()->ToString() : "null";
    } else if constexpr (std::is_base_of_v<std::exception, T> || std::is_same_v<T, std::exception_ptr>) {
        return Describe(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.y + value.z; }) {
        return "(" + ToText(value.x) + ", " + ToText(value.y) + ", " + ToText(value.z) + ")";
    } else if constexpr (requires { value.x + value.y; }) {
        return "(" + ToText(value.x) + ", " + ToText(value.y) + ")";
    } else {
        return value ? ToText(*value) : "null";
    }
}

/// The text forms of the values, one after another.
template <class... Values>
std::string Concat(const Values&... values) {
    std::string text;
    ((text += ToText(values)), ...);
    return text;
}

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& value : values) {
        text.append(before).append(ToText(value));
        before = separator;
    }
    return text;
}

/// Fills "{n}" with the nth argument. "{n:Dk}" pads an integer to k digits, and doubled braces stand for one.
/// Throws `FormatException` for a malformed placeholder or one without an argument.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::initializer_list<std::string> arguments = {ToText(values)...};
    return FormatList(pattern, {arguments.begin(), arguments.size()});
}

}  // namespace platform
