/*
 * Turns the bytes of a level file into a LevelData in two steps: nrbf::Read makes a graph of nodes
 * with the help of the binder, and LevelReader copies the graph into the record. Read picks a
 * branch by the type of its target, not by what the file says, and is called again by the helpers
 * for members, items and alternatives. The names and members to look for come from Schema, so the
 * reader has no list of its own. A value that doesn't fit its target ends in a FormatException.
 */
#include <algorithm>
#include <set>

#include "base/format.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_schema.h"
#include "platform/nrbf/graph.h"

namespace calverin {
namespace {

using level_schema::kIs;
using level_schema::Schema;

/// Adds the recorded names of `T` and of everything that it can hold.
template <class T>
void CollectRecordedNames(std::set<std::string_view>& names) {
    // Walks types, not data, so it gives the same names for every file. An enumeration takes the
    // last branch too and needs a Schema with a name and members.
    if constexpr (kIs<T, std::vector> || kIs<T, std::optional>) {
        CollectRecordedNames<typename T::value_type>(names);
    } else if constexpr (kIs<T, std::variant>) {
        // The null pointer only carries the list of alternatives to the template and is never
        // dereferenced.
        [&]<class... Kinds>(std::variant<Kinds...>*) {
            (CollectRecordedNames<Kinds>(names), ...);
        }(static_cast<T*>(nullptr));
    } else if constexpr (!std::is_integral_v<T>) {
        names.insert(Schema<T>::kName);
        T record{};
        Schema<T>::Members(record,
                           [&]<class Member>(std::string_view, Member&) { CollectRecordedNames<Member>(names); });
    }
}

std::string CalverinDeserializationBinder(std::string_view library, std::string_view className) {
    static const std::set<std::string_view> known = [] {
        std::set<std::string_view> names;
        CollectRecordedNames<LevelData>(names);
        return names;
    }();
    // Aliases are translated before the lookup, because the set holds only the names that Schema
    // uses.
    for (const auto& [recordedName, readAs] : level_schema::kAliases) {
        if (className == recordedName) {
            className = readAs;
        }
    }
    return std::string(library == level_schema::kLibrary && known.contains(className) ? className : "");
}

class LevelReader {
public:
    explicit LevelReader(const nrbf::Graph& graph) : _graph(graph) {}

    template <class T>
    void Read(const nrbf::Value& value, T& target) {
        // Shared references are copied out, so a small file could otherwise describe a vast level.
        if (--_valuesLeft == 0) {
            throw FormatException("The level is too large");
        }
        const bool isNull = std::holds_alternative<std::monostate>(value);
        if constexpr (std::is_integral_v<T>) {
            target = ReadInteger<T>(value);
        } else if constexpr (std::is_enum_v<T>) {
            target = ReadEnum<T>(value);
        } else if constexpr (kIs<T, std::optional>) {
            if (!isNull) {
                Read(value, target.emplace());
            }
        } else if constexpr (kIs<T, std::vector>) {
            if (!isNull) {
                ReadItems(NodeOf(value, nrbf::Node::Kind::Array, "an array"), target);
            }
        } else if constexpr (kIs<T, std::variant>) {
            ReadOneOf(value, target);
        } else {
            const nrbf::Node& record = RecordOf(value, Schema<T>::kName);
            Schema<T>::Members(target, [&](std::string_view name, auto& member) { ReadMember(record, name, member); });
        }
    }

private:
    [[noreturn]] static void ThrowExpected(std::string_view what) {
        throw FormatException(Concat("Not a level: expected ", what));
    }

    const nrbf::Node& NodeOf(const nrbf::Value& value, nrbf::Node::Kind kind, std::string_view what) const {
        const auto* id = std::get_if<nrbf::NodeId>(&value);
        // Null and plain numbers carry no node id, so they are refused here as well.
        if (!id || _graph[*id].kind != kind) {
            ThrowExpected(what);
        }
        return _graph[*id];
    }

    const nrbf::Class& ClassOf(const nrbf::Node& record) const { return _graph.classes[record.classIndex]; }

    const nrbf::Node& RecordOf(const nrbf::Value& value, std::string_view className) const {
        const nrbf::Node& record = NodeOf(value, nrbf::Node::Kind::Record, className);
        if (ClassOf(record).name != className) {
            ThrowExpected(className);
        }
        return record;
    }

    template <class T>
    void ReadMember(const nrbf::Node& record, std::string_view name, T& target) {
        // Each member read searches the list from the start, so the cap bounds that work whatever
        // the file holds. A class with exactly 64 members still passes.
        constexpr std::size_t kMostMembers = 64;
        const std::vector<nrbf::Class::Member>& members = ClassOf(record).members;
        if (members.size() > kMostMembers) {
            ThrowExpected("fewer members");
        }
        const auto named = [&](const nrbf::Class::Member& member) { return member.name == name; };
        const auto found = std::find_if(members.begin(), members.end(), named);
        if (found == members.end()) {
            target = T{};
            return;
        }
        // Two values under one name leave no way to tell which was meant.
        if (std::find_if(std::next(found), members.end(), named) != members.end()) {
            ThrowExpected(Concat("one member named ", name));
        }
        // A class's members and a record's values run in parallel: the value of the third member
        // is values[2].
        Read(record.values[static_cast<std::size_t>(found - members.begin())], target);
    }

    template <class T>
    static T ReadInteger(const nrbf::Value& value) {
        const auto* scalar = std::get_if<nrbf::Scalar>(&value);
        // The recorded type has to be exactly the one that the schema gives for T; a number of
        // another type is refused, not converted.
        if (!scalar || scalar->type != level_schema::kPrimitiveOf<T>) {
            ThrowExpected(QualifiedName(typeid(T)));
        }
        return static_cast<T>(scalar->bits);
    }

    /// Some writers record an enumeration as its bare number.
    template <class E>
    E ReadEnum(const nrbf::Value& value) {
        int number = 0;
        if (std::holds_alternative<nrbf::Scalar>(value)) {
            Read(value, number);
        } else {
            // A record without this member leaves 0, which the check below then judges like any
            // other number.
            ReadMember(RecordOf(value, Schema<E>::kName), level_schema::kEnumMember, number);
        }
        // The rules guard against `None` where they cannot use it, but take any other number for a value.
        if (!IsDefined(static_cast<E>(number))) {
            throw FormatException(Concat("Not a level: ", number, " is not a value of ", ShortName<E>()));
        }
        return static_cast<E>(number);
    }

    template <class T>
    void ReadItems(const nrbf::Node& array, std::vector<T>& items) {
        for (const nrbf::Value& value : array.values) {
            const bool isNull = std::holds_alternative<std::monostate>(value);
            if (isNull && std::is_same_v<T, GoalData>) {
                // Every null goal throws, so items.size() is still its index in the array.
                throw FormatException(Concat("Unexpected null goal data at ", items.size()));
            }
            if (isNull && kIs<T, std::variant>) {
                // A null item matches no alternative, so it is dropped and later ones move up:
                // null, A, B gives A, B.
                continue;
            }
            Read(value, items.emplace_back());
        }
    }

    template <class... Kinds>
    void ReadOneOf(const nrbf::Value& value, std::variant<Kinds...>& target) {
        constexpr std::string_view kBaseName = Schema<std::variant<Kinds...>>::kName;
        const std::string& className = ClassOf(NodeOf(value, nrbf::Node::Kind::Record, kBaseName)).name;
        // The fold stops at the first alternative whose name matches; the "true" after the comma
        // turns a finished Read into success.
        if (!((className == Schema<Kinds>::kName && (Read(value, target.template emplace<Kinds>()), true)) || ...)) {
            ThrowExpected(kBaseName);
        }
    }

    const nrbf::Graph& _graph;
    // Counts calls of Read, not bytes: an enumeration costs two, one for itself and one for its
    // number. The call that brings this to 0 throws, so 249,999 get through. It is never refilled,
    // so each level needs a reader of its own.
    int _valuesLeft = 250'000;
};

}  // namespace

LevelData SimpleBinaryFormatter::Deserialize(std::string_view bytes) {
    // The reader only refers to the graph, so the graph has to outlive it.
    const nrbf::Graph graph = nrbf::Read(bytes, &CalverinDeserializationBinder);
    LevelData level;
    LevelReader(graph).Read(graph.root, level);
    return level;
}

}  // namespace calverin
