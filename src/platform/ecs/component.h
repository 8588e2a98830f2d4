// What the entity runtime knows of a component: its index, and how to copy, drop and print its record.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform::ecs {

inline constexpr int kMaxComponents = 128;
inline constexpr std::size_t kMaxRecordSize = 160;

/// A set of component indices.
class ComponentSet {
public:
    constexpr bool empty() const { return (_words[0] | _words[1]) == 0; }
    constexpr bool Contains(int index) const { return (_words[index / 64] & Bit(index)) != 0; }
    constexpr bool ContainsAll(const ComponentSet& other) const { return (*this & other) == other; }
    constexpr bool ContainsAny(const ComponentSet& other) const { return !(*this & other).empty(); }
    constexpr void Add(int index) { _words[index / 64] |= Bit(index); }
    constexpr void Remove(int index) { _words[index / 64] &= ~Bit(index); }

    constexpr ComponentSet operator&(ComponentSet other) const {
        other._words[0] &= _words[0];
        other._words[1] &= _words[1];
        return other;
    }
    constexpr ComponentSet operator|(ComponentSet other) const {
        other._words[0] |= _words[0];
        other._words[1] |= _words[1];
        return other;
    }
    constexpr bool operator==(const ComponentSet& other) const {
        return _words[0] == other._words[0] && _words[1] == other._words[1];
    }

private:
    static constexpr std::uint64_t Bit(int index) { return std::uint64_t{1} << (index % 64); }

    std::uint64_t _words[kMaxComponents / 64]{};
};

/// Roles that several components share, one bit each, so that a rule finds them all with one test.
using Markers = std::uint32_t;

/// The one role that the runtime knows of: a record that may be written where it is stored, with no event. Such a
/// component can have no index, which would fall out of step with the stored value.
inline constexpr Markers kWrittenInPlace = Markers{1} << 31;

/// One row of a context's component table. A flag has no record: its size is zero and it has no functions.
struct ComponentType {
    std::string_view name;
    Markers markers = 0;
    /// For a unique record, the qualified name under which errors report it.
    std::string_view recordName = {};
    std::size_t size = 0;
    void (*copy)(void* to, const void* from) = nullptr;
    void (*relocate)(void* to, void* from) = nullptr;
    void (*destroy)(void* record) = nullptr;
    std::string (*print)(const void* record) = nullptr;

    bool isFlag() const { return size == 0; }

    /// The row of a component whose record is a `Record`, printed by the `ToString` of the record's namespace.
    template <class Record>
    static constexpr ComponentType Of(std::string_view name, Markers markers = 0, std::string_view recordName = {}) {
        static_assert(sizeof(Record) <= kMaxRecordSize && alignof(Record) <= alignof(void*));
        return {name,
                markers,
                recordName,
                sizeof(Record),
                [](void* to, const void* from) { new (to) Record(*static_cast<const Record*>(from)); },
                [](void* to, void* from) {
                    new (to) Record(std::move(*static_cast<Record*>(from)));
                    static_cast<Record*>(from)->~Record();
                },
                [](void* record) { static_cast<Record*>(record)->~Record(); },
                [](const void* record) { return ToString(*static_cast<const Record*>(record)); }};
    }
};

using ComponentTable = std::span<const ComponentType>;

/// The component that an event is about. On a removal it carries the record that the entity no longer has.
class Component {
public:
    /// No component at all, for callers that apply an event handler to the present members of a group.
    Component() = default;
    Component(int index, const ComponentType& type, const void* record)
        : _index(index), _type(&type), _record(record) {}

    int index() const { return _index; }
    std::string_view name() const { return _type ? _type->name : std::string_view(); }

    /// The record if this is the component `id`, whose record type is `Record`; else null.
    template <class Record, class Id>
    requires std::is_enum_v<Id>
    const Record* If(Id id) const {
        return _index == static_cast<int>(id) ? static_cast<const Record*>(_record) : nullptr;
    }

    std::string ToString() const { return _record ? _type->print(_record) : std::string(name()); }

private:
    int _index = -1;
    const ComponentType* _type = nullptr;
    const void* _record = nullptr;
};

/// How an accessor hands a record out: plain ones by value, so that no later change can alter what was read.
template <class Record>
using RecordView = std::conditional_t<std::is_trivially_copyable_v<Record>, const Record, const Record&>;

}  // namespace platform::ecs
