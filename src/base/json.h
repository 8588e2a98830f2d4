// A JSON value that is cheap to include. Reading is strict: a value of the wrong kind throws `FormatException`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Json {
public:
    using Items = std::vector<Json>;
    /// In the order of the text, or of setting.
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(double value);
    Json(std::int64_t value);
    template <class Integer>
    requires std::is_integral_v<Integer> Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json Array(Items items = {});
    static Json Record(Members members = {});

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `FormatException` for malformed or absurdly nested text.
    static Json Parse(std::string_view text);
    /// On one line, without white space.
    std::string ToString() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isRecord() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// The value, or `fallback` where it is null or missing.
    bool BoolOr(bool fallback) const { return isNull() ? fallback : AsBool(); }
    int IntOr(int fallback) const { return isNull() ? fallback : AsInt(); }
    float FloatOr(float fallback) const { return isNull() ? fallback : AsFloat(); }
    std::string StringOr(std::string_view fallback) const { return isNull() ? std::string(fallback) : AsString(); }

    /// Null and an empty collection of either kind have no items and no members: a Lua table cannot tell them apart.
    const Items& items() const;
    const Members& members() const;

    /// Null where there is no such member or item.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool Has(std::string_view key) const { return !(*this)[key].isNull(); }

    /// Null becomes a record or an array as needed.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);

    bool operator==(const Json& other) const;

private:
    bool isVacant() const;
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

}  // namespace platform
