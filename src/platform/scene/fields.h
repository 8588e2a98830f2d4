// The fields of behaviours and records: how each kind is read from a template, and copied with its object.
//
//   bool, integers, float, double, std::string   as in JSON
//   a NAMED_ENUM                                 "Name"; flags also as ["One", "Other"]
//   Vec2, Vec2i, Vec3, Vec4, Rect                [x, y], [x, y, z] (z may be left out), [x, y, width, height]
//   Quat                                         Euler degrees [x, y, z], or one number for z
//   Color                                        "#rrggbb", "#rrggbbaa" or [r, g, b, a] (a may be left out)
//   std::optional<T>, std::vector<T>             null or the value; [...]
//   std::map<std::string, T>                     {"key": value}
//   Json                                         anything, kept as it is
//   a struct with a static DescribeFields        {"field": value}
//   Ref<T>, T an Asset (also Template)           "path" or "path#part"
//   Ref<T> or Weak<T>, T being SceneObject,      a place in the same template or scene, seen from the behaviour's
//   object:
//     a behaviour or an interface of one           "."  "Label"  "../Icon"  by path
//                                                  "/Panel/Title"           by path from the root (without its name)
//                                                  "#Title"  "#Panel/Title" the nearest object of that name: looked for
//                                                                           below here, then below each ancestor in
//                                                                           turn
//                                                the first behaviour there that fits, or with "Icon:Image" the first
//                                                Image
//
// Use `Weak` for references that lead up or back. For another kind of value, specialise `FieldCodec`.
#pragma once

#include <bit>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/enum.h"
#include "base/json.h"
#include "base/math.h"
#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"

namespace platform {

class FieldList;

/// What a value is read with. Bad data is refused by throwing.
class FieldReader {
public:
    virtual AssetLibrary& assets() const = 0;
    virtual Ref<SceneObject> FindObject(std::string_view reference) const = 0;
    virtual Ref<Object> FindBehaviour(std::string_view reference, const std::type_info& wanted,
                                      bool (*fits)(const Ref<Behaviour>&)) const = 0;
    virtual void ReadRecord(const Json& json, const FieldList& fields, void* record) = 0;

protected:
    ~FieldReader() = default;
};

/// Leads from the objects and behaviours that are being copied to their copies.
class CopyMap {
public:
    void Add(const Object& original, Ref<Object> copy) { _copies.emplace(original.objectId(), std::move(copy)); }

    /// What lies outside the copied subtree stands for itself.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const Ref<Object>* copy = Find(original.objectId());
        return copy ? As<T>(*copy) : original;
    }

private:
    const Ref<Object>* Find(ObjectId id) const;

    std::unordered_map<ObjectId, Ref<Object>> _copies;
};

/// A specialisation has `static void Read(const Json&, T&, FieldReader&)`, and may have
/// `static void Copy(const T& from, T& to, const CopyMap&)` where assignment would not do.
template <class T>
struct FieldCodec;

/// Null leaves the value as it is.
template <class T>
void ReadField(const Json& json, T& value, FieldReader& reader) {
    if (!json.isNull()) {
        FieldCodec<T>::Read(json, value, reader);
    }
}

template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, copies); }) {
        FieldCodec<T>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

class Field {
public:
    /// Makes it a problem to leave the field out.
    Field& Required();
    /// Tells the content checker what the field's text or texts name, such as "text" for a text key.
    Field& Names(std::string_view kind);
    /// Refuses a number that is not above `least`, as a value or in a list of them such as [x, y, z].
    Field& Above(float least);
    /// Refuses a number below `least`, as `Above` does.
    Field& AtLeast(float least);

    const std::string& name() const { return _name; }
    bool isRequired() const { return _required; }
    const std::string& namedKind() const { return _namedKind; }

    /// The field of a behaviour, or null when it is no `T`.
    template <class T>
    T* In(Behaviour& behaviour) const {
        return *_kind->type == typeid(T) ? static_cast<T*>(AddressIn(&behaviour)) : nullptr;
    }

    /// `owner` is a `Behaviour*`, or points to the record.
    void Read(const Json& json, void* owner, FieldReader& reader) const {
        if (_isBounded) {
            CheckBound(json);
        }
        _kind->read(json, AddressIn(owner), reader);
    }

private:
    friend class FieldList;

    struct Kind {
        const std::type_info* type;
        void (*read)(const Json& json, void* value, FieldReader& reader);
        void (*copy)(const void* from, void* to, const CopyMap& copies);
    };
    using Locator = void* (*)(void* owner, std::ptrdiff_t member);

    template <class T>
    static constexpr Kind kKindOf = {
        &typeid(T),
        [](const Json& json, void* value, FieldReader& reader) { ReadField(json, *static_cast<T*>(value), reader); },
        [](const void* from, void* to, const CopyMap& copies) {
            CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
        }};

    template <class Owner, class T>
    static void* Locate(void* owner, std::ptrdiff_t member) {
        using Given = std::conditional_t<std::is_base_of_v<Behaviour, Owner>, Behaviour, Owner>;
        return &(static_cast<Owner*>(static_cast<Given*>(owner))->*std::bit_cast<T Owner::*>(member));
    }

    void* AddressIn(void* owner) const { return _locate(owner, _member); }
    /// Leaves what is no number to the reader of the kind.
    void CheckBound(const Json& json) const;

    std::string _name;
    std::string _namedKind;
    const Kind* _kind = nullptr;
    Locator _locate = nullptr;
    std::ptrdiff_t _member = 0;
    bool _required = false;
    bool _isBounded = false;
    bool _mayEqualBound = false;
    float _bound = 0;
};

class FieldList {
public:
    /// `owner` is `Behaviour` for every behaviour, and else the record's own type.
    FieldList(const std::type_info& owner, void (*describe)(FieldList&));

    /// Throws on a name that is taken, as "behaviour" and "enabled" are for behaviours.
    template <class Owner, class T>
    Field& Add(std::string_view name, T Owner::*member) {
        return Add(name, std::is_base_of_v<Behaviour, Owner> ? typeid(Behaviour) : typeid(Owner), Field::kKindOf<T>,
                   &Field::Locate<Owner, T>, std::bit_cast<std::ptrdiff_t>(member));
    }

    /// A member of a member, under a name of its own.
    template <class Owner, class Part, class T>
    Field& Add(std::string_view name, Part Owner::*part, T Part::*member) {
        const auto offset = std::bit_cast<std::ptrdiff_t>(part) + std::bit_cast<std::ptrdiff_t>(member);
        return Add(name, std::bit_cast<T Owner::*>(offset));
    }

    const std::vector<Field>& all() const { return _fields; }
    const Field* Find(std::string_view name) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;

private:
    Field& Add(std::string_view name, const std::type_info& owner, const Field::Kind& kind, Field::Locator locate,
               std::ptrdiff_t member);

    const std::type_info* _owner;
    std::vector<Field> _fields;
};

// The plain kinds, also for those who read JSON of their own.

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec2i& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Quat& value);
void ReadValue(const Json& json, Color& value);
void ReadValue(const Json& json, Rect& value);
void ReadValue(const Json& json, Json& value);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::uint64_t max);
/// A value by its name or number, or, for an enumeration of flags, a list of them.
std::int64_t ReadEnum(const Json& json, const EnumTable& table, bool isFlags = false);

template <class T>
struct FieldCodec {
    static void Read(const Json& json, T& value, FieldReader&) {
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(ReadEnum(
                json, EnumTableOf(value), requires(T flags) { flags | flags; }));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            ReadValue(json, value);
        }
    }
};

template <class T>
concept FieldRecord = requires(FieldList& fields) {
    T::DescribeFields(fields);
};

template <FieldRecord T>
struct FieldCodec<T> {
    static const FieldList& fields() {
        static const FieldList list(typeid(T), &T::DescribeFields);
        return list;
    }
    static void Read(const Json& json, T& value, FieldReader& reader) { reader.ReadRecord(json, fields(), &value); }
    static void Copy(const T& from, T& to, const CopyMap& copies) { fields().Copy(&from, &to, copies); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, FieldReader& reader) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            value = reader.assets().Require<T>(json.AsString());
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = reader.FindObject(json.AsString());
        } else {
            value = As<T>(reader.FindBehaviour(json.AsString(), typeid(T), &IsA<T, Behaviour>));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) { to = copies(from); }
};

template <class T>
struct FieldCodec<Weak<T>> {
    static void Read(const Json& json, Weak<T>& value, FieldReader& reader) {
        Ref<T> target;
        ReadField(json, target, reader);
        value = target;
    }
    static void Copy(const Weak<T>& from, Weak<T>& to, const CopyMap& copies) { to = copies(from.Lock()); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, FieldReader& reader) {
        ReadField(json, value.emplace(), reader);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        from ? CopyField(*from, to.emplace(), copies) : to.reset();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& value, FieldReader& reader) {
        value.clear();
        for (const Json& item : json.items()) {
            T element{};
            ReadField(item, element, reader);
            value.push_back(std::move(element));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.clear();
        for (const T& original : from) {
            T element{};
            CopyField(original, element, copies);
            to.push_back(std::move(element));
        }
    }
};

template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(const Json& json, Map& value, FieldReader& reader) {
        value.clear();
        for (const auto& [key, item] : json.members()) {
            ReadField(item, value[key], reader);
        }
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, original] : from) {
            CopyField(original, to[key], copies);
        }
    }
};

}  // namespace platform
