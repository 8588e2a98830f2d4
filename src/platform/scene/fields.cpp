/*
 * Describes the members of a class that can be set by name, and reads their values from JSON. A
 * `FieldList` is filled once, by the describe function given to its constructor; each `Field` then
 * holds the kind of its value and the way to its member. The `ReadValue` overloads turn JSON into
 * one type each, and where the form or range is wrong the checks here throw a `FormatException`.
 * `Copy` takes the values from one instance to another.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/rotation.h"

namespace platform {

namespace {

/// Those past `least` may be left out, and then keep their place in `numbers`.
Vec4 ReadNumbers(const Json& json, std::size_t least, std::size_t most, Vec4 numbers = Vec4(0.0f)) {
    const Json::Items& items = json.items();
    // Both limits are inclusive. With 2 and 3, the list [1, 2] passes and its third number stays
    // at the default.
    if (items.size() < least || items.size() > most) {
        throw FormatException(fmt::format("Expected {} numbers, but found {}.", most, json.ToString()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        numbers[static_cast<int>(i)] = items[i].AsFloat();
    }
    return numbers;
}

}  // namespace

const Ref<Object>* CopyMap::Find(ObjectId id) const {
    const auto found = _copies.find(id);
    return found == _copies.end() ? nullptr : &found->second;
}

Field& Field::Required() {
    _required = true;
    return *this;
}

Field& Field::Names(std::string_view kind) {
    _namedKind = kind;
    return *this;
}

Field& Field::Above(float least) {
    _isBounded = true;
    _mayEqualBound = false;
    _bound = least;
    return *this;
}

Field& Field::AtLeast(float least) {
    // `Above` must run first, since it sets `_mayEqualBound` to false. With a bound of 0, `Above`
    // refuses 0 and `AtLeast` accepts it.
    Above(least)._mayEqualBound = true;
    return *this;
}

void Field::CheckBound(const Json& json) const {
    if (json.isArray()) {
        // The bound holds for each number of a list, however deeply nested. Values that are
        // neither a list nor a number pass unchecked.
        for (const Json& item : json.items()) {
            CheckBound(item);
        }
    } else if (json.isNumber()) {
        const double value = json.AsDouble();
        // Put as a negation so that a value which compares with nothing, a NaN, is refused too.
        if (!(value > _bound || (_mayEqualBound && value == _bound))) {
            throw FormatException(fmt::format("Expected a number {} {} but found {}",
                                              _mayEqualBound ? "of at least" : "above", _bound, json.ToString()));
        }
    }
}

FieldList::FieldList(const std::type_info& owner, void (*describe)(FieldList&)) : _owner(&owner) {
    // `Add` compares each field with `_owner`, which the initializer has set by now.
    describe(*this);
}

Field& FieldList::Add(std::string_view name, const std::type_info& owner, const Field::Kind& kind,
                      Field::Locator locate, std::ptrdiff_t member) {
    // Fields are later found from an untyped pointer, where a member of another class would go
    // unnoticed, so it is caught here.
    if (owner != *_owner) {
        throw ArgumentException(
            fmt::format("The field {} belongs to {}, not to a {}.", name, ShortName(owner), ShortName(*_owner)),
            "member");
    }
    // `behaviour` and `enabled` are keys of a behaviour's own entry in a template, so a field of
    // that name could not be told apart. `Find` also sees the fields that a base class has added
    // to this list.
    if (Find(name) || (owner == typeid(Behaviour) && (name == "behaviour" || name == "enabled"))) {
        throw ArgumentException(fmt::format("The field name {} is taken.", name), "name");
    }
    Field& field = _fields.emplace_back();
    field._name = name;
    field._kind = &kind;
    field._locate = locate;
    field._member = member;
    return field;
}

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::find_if(_fields.begin(), _fields.end(), [&](const Field& f) { return f._name == name; });
    return found == _fields.end() ? nullptr : &*found;
}

// Both pointers must be to instances of the class that the list describes, since nothing here can
// check them.
void FieldList::Copy(const void* from, void* to, const CopyMap& copies) const {
    for (const Field& field : _fields) {
        field._kind->copy(field.AddressIn(const_cast<void*>(from)), field.AddressIn(to), copies);
    }
}

void ReadValue(const Json& json, bool& value) {
    value = json.AsBool();
}

void ReadValue(const Json& json, float& value) {
    value = json.AsFloat();
}

void ReadValue(const Json& json, double& value) {
    value = json.AsDouble();
}

void ReadValue(const Json& json, std::string& value) {
    value = json.AsString();
}

void ReadValue(const Json& json, Vec2& value) {
    value = ReadNumbers(json, 2, 2);
}

void ReadValue(const Json& json, Vec2i& value) {
    // Called only to check the count. The numbers are read again as integers, because a float
    // cannot hold every large one: 16777217 would become 16777216.
    ReadNumbers(json, 2, 2);
    value = {json.items()[0].AsInt(), json.items()[1].AsInt()};
}

void ReadValue(const Json& json, Vec3& value) {
    // A missing z becomes 0 and does not keep its old value: [3, 4] gives (3, 4, 0).
    value = ReadNumbers(json, 2, 3);
}

void ReadValue(const Json& json, Vec4& value) {
    value = ReadNumbers(json, 4, 4);
}

void ReadValue(const Json& json, Quat& value) {
    // A single number turns about z, so 90 stands for the angles (0, 0, 90). A list must have all
    // three.
    value = FromEuler(json.isNumber() ? Vec3(0, 0, json.AsFloat()) : Vec3(ReadNumbers(json, 3, 3)));
}

void ReadValue(const Json& json, Color& value) {
    if (!json.isString()) {
        // The defaults are ones, so a colour without alpha is opaque: [1, 0, 0] gives (1, 0, 0,
        // 1).
        const Vec4 channels = ReadNumbers(json, 3, 4, Vec4(1.0f));
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> color = Color::Parse(json.AsString())) {
        value = *color;
    } else {
        throw FormatException(json.ToString() + " is no colour.");
    }
}

void ReadValue(const Json& json, Rect& value) {
    const Vec4 numbers = ReadNumbers(json, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::uint64_t max) {
    const std::int64_t value = json.AsInt64();
    // `max` is unsigned, and a plain comparison would turn a value of -1 into a huge number and
    // refuse it. `cmp_greater` compares the true values.
    if (value < min || std::cmp_greater(value, max)) {
        throw FormatException(fmt::format("{} does not lie between {} and {}.", value, min, max));
    }
    return value;
}

std::int64_t ReadEnum(const Json& json, const EnumTable& table, bool isFlags) {
    if (json.isArray() || json.isRecord()) {
        // Values of any other enumeration would combine into one that means something else, or nothing.
        if (!isFlags || json.isRecord()) {
            throw FormatException(fmt::format("One {} is expected, not {}.", table.name(), json.ToString()));
        }
        // The values are joined bit by bit, so members worth 1 and 4 give 5, and an empty list
        // gives 0.
        std::int64_t flags = 0;
        for (const Json& item : json.items()) {
            flags |= ReadEnum(item, table);
        }
        return flags;
    }
    // A number is looked up like a name, so one that the table does not know is refused rather
    // than passed on.
    const EnumTable::Member* member = json.isNumber() ? table.Find(json.AsInt64()) : table.Find(json.AsString());
    return member ? member->value : throw FormatException(fmt::format("{} is no {}.", json.ToString(), table.name()));
}

}  // namespace platform
