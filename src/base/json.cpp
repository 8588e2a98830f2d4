/*
 * Parses, writes, reads and edits JSON values held in a variant. Json::Parse lets the nlohmann
 * parser send its events to JsonBuilder, which keeps a stack of open collections and places each
 * finished value in the innermost one. ToString goes the other way: JsonWriter visits the variant
 * and calls ToString again for nested values. The accessors check the kind first and report a
 * mismatch through ThrowExpected; Set and Append go through the same checks before they change
 * anything.
 */
#include "base/json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/exceptions.h"
#include "base/text.h"

namespace platform {
namespace {

/// Builds values straight from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // Numbers up to 9223372036854775807 fit std::int64_t and stay exact; from 9223372036854775808
    // on they are kept as the nearest double.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The null holds the place of the value, which Put fills in once that value is complete. A
    // name given twice adds two members.
    bool key(std::string& name) override {
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    // Throwing here leaves the parser at once, so Parse need not look at what sax_parse returns.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw FormatException(fmt::format("Malformed JSON: {}", error.what()));
    }

private:
    // Writing, comparing and destroying a value recurse with its depth, so this bounds the stack
    // they need for parsed values. 256 nested collections pass, and the 257th throws.
    static constexpr std::size_t kMaxDepth = 256;

    struct Collection {
        bool isRecord;
        Json::Items items;
        Json::Members members;
    };

    bool Open(bool isRecord) {
        if (_open.size() == kMaxDepth) {
            throw FormatException("Malformed JSON: nested too deeply");
        }
        _open.push_back({isRecord, {}, {}});
        return true;
    }

    bool Close() {
        // The collection must leave the stack before Put runs, so that it lands in its parent, or
        // in _result when it was the outermost.
        Collection closed = std::move(_open.back());
        _open.pop_back();
        return Put(closed.isRecord ? Json::Record(std::move(closed.members)) : Json::Array(std::move(closed.items)));
    }

    // In {"a":[1]} the 1 goes to the items of the open array; the closed array then replaces the
    // null that key left for "a", and the closed record becomes _result.
    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isRecord) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Collection> _open;
    Json _result;
};

struct JsonWriter {
    std::string& out;

    void operator()(std::monostate) { out += "null"; }
    void operator()(bool value) { out += value ? "true" : "false"; }
    void operator()(std::int64_t value) { out += std::to_string(value); }
    // JSON has no form for infinity or NaN.
    void operator()(double value) { out += std::isfinite(value) ? fmt::to_string(value) : "null"; }

    void operator()(const std::string& value) {
        // With replace, bytes that are not valid UTF-8 become the replacement character, where the
        // default would throw. Text beyond ASCII is written as it is, not escaped.
        out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void operator()(const Json::Items& items) {
        out += '[';
        for (const Json& item : items) {
            out.append(&item == items.data() ? "" : ",").append(item.ToString());
        }
        out += ']';
    }

    void operator()(const Json::Members& members) {
        out += '{';
        for (const auto& member : members) {
            out += &member == members.data() ? "" : ",";
            (*this)(member.first);
            out.append(":").append(member.second.ToString());
        }
        out += '}';
    }
};

// The accessors return references, so what stands for a missing value must outlive the call.
const Json kNullJson;
const Json::Items kNoItems;
const Json::Members kNoMembers;

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(Items items) {
    Json json;
    json._value = std::move(items);
    return json;
}

Json Json::Record(Members members) {
    Json json;
    json._value = std::move(members);
    return json;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::ToString() const {
    std::string text;
    std::visit(JsonWriter{text}, _value);
    return text;
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::isArray() const {
    return std::holds_alternative<Items>(_value);
}

bool Json::isRecord() const {
    return std::holds_alternative<Members>(_value);
}

bool Json::AsBool() const {
    if (!isBool()) {
        ThrowExpected("true or false");
    }
    return std::get<bool>(_value);
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) {
        ThrowExpected("a 32-bit integer");
    }
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        return *integer;
    }
    const double value = AsDouble();
    // A whole double such as 3.0 passes and 2.5 does not. The bound is 2 to the 63rd, where the
    // cast would become undefined. NaN fails the first test, since it equals nothing, and infinity
    // the second.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63) {
        ThrowExpected("an integer");
    }
    return static_cast<std::int64_t>(value);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // A float would take it for infinity, which no reader of a file means.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        ThrowExpected("a number within the range of a float");
    }
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    if (!isNumber()) {
        ThrowExpected("a number");
    }
    const auto* integer = std::get_if<std::int64_t>(&_value);
    return integer ? static_cast<double>(*integer) : std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!isString()) {
        ThrowExpected("a text");
    }
    return std::get<std::string>(_value);
}

const Json::Items& Json::items() const {
    if (!isArray() && !isVacant()) {
        ThrowExpected("an array");
    }
    return isArray() ? std::get<Items>(_value) : kNoItems;
}

const Json::Members& Json::members() const {
    if (!isRecord() && !isVacant()) {
        ThrowExpected("a record");
    }
    return isRecord() ? std::get<Members>(_value) : kNoMembers;
}

// Searches from the front, so the first of two members with the same name wins. A value that is
// neither a record nor vacant throws in members().
const Json& Json::operator[](std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key) {
            return value;
        }
    }
    return kNullJson;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : kNullJson;
}

// Null or an empty array becomes a record; any other value that is no record throws in members()
// before anything changes. A known name keeps its place and gets the new value. A new one may move
// the others in memory, so a reference from operator[] must not be kept across the call.
Json& Json::Set(std::string_view key, Json value) {
    if (members().empty()) {
        _value = Members();
    }
    Members& record = std::get<Members>(_value);
    const auto found = std::find_if(record.begin(), record.end(), [&](const auto& m) { return m.first == key; });
    if (found == record.end()) {
        record.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

Json& Json::Append(Json value) {
    if (items().empty()) {
        _value = Items();
    }
    std::get<Items>(_value).push_back(std::move(value));
    return *this;
}

// Takes 1 and 1.0 as equal, though the variant holds them as different kinds. Otherwise the kinds
// must match, and the order of members counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber() && _value.index() != other._value.index()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

bool Json::isVacant() const {
    return isNull() || (isArray() && std::get<Items>(_value).empty()) ||
           (isRecord() && std::get<Members>(_value).empty());
}

// Quotes only the start of the value, so that a large collection does not flood the message.
void Json::ThrowExpected(std::string_view kind) const {
    throw FormatException(fmt::format("Expected {} but found {}", kind, Substring(ToString(), 0, 60)));
}

}  // namespace platform
