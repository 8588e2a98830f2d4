// An object graph as the binary serialisation format MS-NRBF records it, with its reader and writer.
// Nothing here creates objects by name: a caller walks the graph and takes what it knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/delegate.h"

namespace platform::nrbf {

/// The primitive types of a fixed size, with the format's numbers.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member or of an array's items.
struct Type {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };

    Kind kind = Kind::Object;
    Primitive primitive = Primitive::Int32;
    std::string className;
    std::string library;
};

struct Class {
    struct Member {
        std::string name;
        Type type;
    };

    std::string name;
    /// Empty for a class of the system library.
    std::string library;
    std::vector<Member> members;
    /// For the writer: a value record or an enumeration stands in its place, where others are referred to.
    bool isValueType = false;
};

struct Scalar {
    Primitive type;
    /// Sign-extended for the signed integers, and otherwise the bits.
    std::int64_t bits;
};

/// An index into `Graph::nodes`. Several values may hold the same one, and they may form cycles.
enum class NodeId : std::size_t {};

using Value = std::variant<std::monostate, Scalar, NodeId>;

struct Node {
    enum class Kind { Record, Array, String };

    Kind kind;
    /// Of a record: an index into `Graph::classes`.
    std::size_t classIndex = 0;
    Type itemType;
    /// A record's members in the order of its class, or an array's items.
    std::vector<Value> values;
    std::string text;
};

struct Graph {
    const Node& operator[](NodeId id) const { return nodes.at(static_cast<std::size_t>(id)); }
    NodeId Add(Node node);

    std::vector<Class> classes;
    std::vector<Node> nodes;
    NodeId root{};
};

/// Gives the name under which a recorded class is known today, or an empty one for a class that is not known.
using Binder = Delegate<std::string(std::string_view library, std::string_view className)>;

/// Throws `FormatException` for anything but one well-formed graph of known classes, followed by zeros at most.
/// Time and memory stay in proportion to the input, whatever it claims.
Graph Read(std::string_view bytes, const Binder& binder);

std::string Write(const Graph& graph);

}  // namespace platform::nrbf
