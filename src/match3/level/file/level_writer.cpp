/*
 * Turns a level into a graph of records and arrays and then into the bytes of the file. ValueOf
 * walks the level recursively, with Schema giving the names and the order of the members, and each
 * record refers to a class description that is made when its type first turns up. A nested node
 * enters the graph before the node that holds it, and the outermost one becomes the root.
 */
#include <map>

#include "match3/level/file/level_file.h"
#include "match3/level/file/level_schema.h"

namespace calverin {
namespace {

using level_schema::kIs;
using level_schema::kPrimitiveOf;
using level_schema::Schema;

// Works from the C++ type alone, so a member has the same declared type whether or not it holds a
// value. An optional is therefore declared as its content: an `std::optional<std::vector<int>>`
// becomes an array of Int32.
template <class T>
nrbf::Type DeclaredTypeOf() {
    if constexpr (std::is_integral_v<T>) {
        return {nrbf::Type::Kind::Primitive, kPrimitiveOf<T>};
    } else if constexpr (kIs<T, std::optional>) {
        return DeclaredTypeOf<typename T::value_type>();
    } else if constexpr (kIs<T, std::vector>) {
        nrbf::Type type = DeclaredTypeOf<typename T::value_type>();
        if (type.kind == nrbf::Type::Kind::Primitive) {
            type.kind = nrbf::Type::Kind::PrimitiveArray;
        } else {
            // An array of records is still of the class kind and differs only in its name, so a
            // vector of Position ends in "Component.Position[]".
            type.className += "[]";
        }
        return type;
    } else {
        return {.kind = nrbf::Type::Kind::Class,
                .className = std::string(Schema<T>::kName),
                .library = std::string(level_schema::kLibrary)};
    }
}

// Serves for one level only, since Write moves the graph out while the class indexes stay behind.
class LevelWriter {
public:
    nrbf::Graph Write(const LevelData& level) {
        _graph.root = std::get<nrbf::NodeId>(ValueOf(level));
        return std::move(_graph);
    }

private:
    // Lets an enumeration pass for a record with one int member, so the code that describes
    // classes and the code that writes values need no case for it.
    template <class T>
    static void VisitMembers(const T& record, auto&& visit) {
        if constexpr (std::is_enum_v<T>) {
            visit(level_schema::kEnumMember, static_cast<int>(record));
        } else {
            Schema<T>::Members(record, visit);
        }
    }

    template <class T>
    std::size_t ClassIndexOf(const T& record) {
        // The index is the place that push_back fills below. Nothing in between may add a class;
        // DeclaredTypeOf only builds names. The keys are views of static names and outlive the
        // map.
        const auto [entry, isNew] = _classIndexes.try_emplace(Schema<T>::kName, _graph.classes.size());
        if (isNew) {
            nrbf::Class described{std::string(Schema<T>::kName), std::string(level_schema::kLibrary)};
            described.isValueType = std::is_enum_v<T> || std::is_same_v<T, Position>;
            // Only the member's name and type matter here; the value of this first record is
            // ignored.
            VisitMembers(record, [&]<class Member>(std::string_view name, const Member&) {
                described.members.push_back({std::string(name), DeclaredTypeOf<Member>()});
            });
            _graph.classes.push_back(std::move(described));
        }
        return entry->second;
    }

    template <class T>
    nrbf::Value ValueOf(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return nrbf::Scalar{kPrimitiveOf<T>, value};
        } else if constexpr (kIs<T, std::optional>) {
            // An empty optional still yields a value, so the ones after it keep their places
            // against the class's members.
            return value ? ValueOf(*value) : nrbf::Value();
        } else if constexpr (kIs<T, std::variant>) {
            // Records the alternative actually held, under its own class name, even where the
            // array around it is declared with a common one.
            return std::visit([this](const auto& kind) { return this->ValueOf(kind); }, value);
        } else if constexpr (kIs<T, std::vector>) {
            nrbf::Node array{.kind = nrbf::Node::Kind::Array, .itemType = DeclaredTypeOf<typename T::value_type>()};
            for (const auto& item : value) {
                array.values.push_back(ValueOf(item));
            }
            return _graph.Add(std::move(array));
        } else {
            // The record stays a local until it is full, because the nested ValueOf calls add
            // their own nodes and classes to the same graph.
            nrbf::Node record{nrbf::Node::Kind::Record, ClassIndexOf(value)};
            VisitMembers(value,
                         [&](std::string_view, const auto& member) { record.values.push_back(ValueOf(member)); });
            return _graph.Add(std::move(record));
        }
    }

    nrbf::Graph _graph;
    std::map<std::string_view, std::size_t> _classIndexes;
};

}  // namespace

std::string SimpleBinaryFormatter::Serialize(const LevelData& level) {
    return nrbf::Write(LevelWriter().Write(level));
}

}  // namespace calverin
