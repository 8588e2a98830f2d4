/*
 * Turns an object graph into one MS-NRBF byte string in a single pass. The root takes the first id
 * and enters a queue; writing a queued node appends its record, and the references met on the way
 * give ids to further nodes and queue them, until the queue runs dry. Objects, value records and
 * libraries draw their ids from one counter, so the order of the writes settles the numbers. The
 * maps of ids already given out decide whether a library or class is described or only referred
 * to.
 */
#include <deque>
#include <map>

#include "platform/nrbf/wire.h"

namespace platform::nrbf {
namespace {

/// Writes breadth first: objects are referred to and follow at the top level, value records stand in their place under
/// negative ids, and each class is described once.
class GraphWriter {
public:
    explicit GraphWriter(const Graph& graph) : _graph(graph) {}

    std::string Write() {
        WriteByte(RecordType::Header);
        // The header names the root, so asking for its id here both numbers it 1 and puts it first
        // in the queue.
        for (const std::int32_t field : {IdOf(_graph.root), -1, kMajorVersion, kMinorVersion}) {
            WriteInt(field);
        }
        // Writing a node only appends to the back of the queue, so the front stays the same node
        // until its record is complete and it is popped.
        for (; !_waiting.empty(); _waiting.pop_front()) {
            WriteNode(_graph[_waiting.front()], _ids.at(_waiting.front()));
        }
        WriteByte(RecordType::End);
        return std::move(_bytes);
    }

private:
    // Lowest byte first: 258 in four bytes becomes 02 01 00 00.
    void WriteBits(std::int64_t bits, int size) {
        for (int i = 0; i < size; ++i) {
            _bytes += static_cast<char>(bits >> (8 * i));
        }
    }

    template <class Byte>
    void WriteByte(Byte byte) {
        _bytes += static_cast<char>(byte);
    }

    void WriteInt(std::int64_t value) { WriteBits(value, 4); }

    // The length goes ahead in groups of seven bits, lowest first, with the high bit set while
    // more follow: 300 bytes give AC 02. It counts bytes, not characters.
    void WriteText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            WriteByte(length | 0x80);
        }
        WriteByte(length);
        _bytes += text;
    }

    // A node is queued only when its id is first asked for, so shared objects and cycles end in
    // references to one record.
    std::int32_t IdOf(NodeId node) {
        const auto [entry, isNew] = _ids.try_emplace(node);
        if (isNew) {
            entry->second = ++_lastId;
            _waiting.push_back(node);
        }
        return entry->second;
    }

    // A library is a record of its own, so this must run before the first byte of the record that
    // names it. An empty name stands for a system class and writes nothing.
    void DeclareLibrary(const std::string& library) {
        if (!library.empty() && !_libraryIds.contains(library)) {
            WriteByte(RecordType::Library);
            WriteInt(_libraryIds[library] = ++_lastId);
            WriteText(library);
        }
    }

    // Kinds not named here add no bytes. For a Class the library must have been declared already,
    // or `at` throws.
    void WriteTypeDetails(const Type& type) {
        if (type.kind == Type::Kind::Primitive || type.kind == Type::Kind::PrimitiveArray) {
            WriteByte(type.primitive);
        } else if (type.kind == Type::Kind::SystemClass || type.kind == Type::Kind::Class) {
            WriteText(type.className);
        }
        if (type.kind == Type::Kind::Class) {
            WriteInt(_libraryIds.at(type.library));
        }
    }

    void WriteClass(const Class& described, std::int32_t id) {
        DeclareLibrary(described.library);
        for (const Class::Member& member : described.members) {
            DeclareLibrary(member.type.library);
        }
        const bool isSystem = described.library.empty();
        WriteByte(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        WriteInt(id);
        WriteText(described.name);
        WriteInt(std::ssize(described.members));
        // The format wants all names, then all kinds, then all details, hence three passes in the
        // same member order.
        for (const Class::Member& member : described.members) {
            WriteText(member.name);
        }
        for (const Class::Member& member : described.members) {
            WriteByte(member.type.kind);
        }
        for (const Class::Member& member : described.members) {
            WriteTypeDetails(member.type);
        }
        if (!isSystem) {
            WriteInt(_libraryIds.at(described.library));
        }
    }

    void WriteRecord(const Node& record, std::int32_t id) {
        const Class& described = _graph.classes.at(record.classIndex);
        // The id kept is that of the first record of the class, even a negative one. If that was
        // 1, a later record with id 4 writes 4, then 1, then its values.
        if (const auto [first, isNew] = _firstRecordIds.try_emplace(record.classIndex, id); isNew) {
            WriteClass(described, id);
        } else {
            WriteByte(RecordType::ClassWithId);
            WriteInt(id);
            WriteInt(first->second);
        }
        for (std::size_t i = 0; i < described.members.size(); ++i) {
            // Values carry no names and match members by position; `at` throws when the record has
            // too few.
            WriteValue(record.values.at(i), described.members[i].type);
        }
    }

    void WriteArray(const Node& array, std::int32_t id) {
        const bool holdsPrimitives = array.itemType.kind == Type::Kind::Primitive;
        DeclareLibrary(array.itemType.library);
        WriteByte(holdsPrimitives ? RecordType::PrimitiveArray : RecordType::BinaryArray);
        WriteInt(id);
        if (holdsPrimitives) {
            WriteInt(std::ssize(array.values));
        } else {
            WriteByte(ArrayShape::Single);
            WriteInt(1);
            WriteInt(std::ssize(array.values));
            WriteByte(array.itemType.kind);
        }
        WriteTypeDetails(array.itemType);
        for (const Value& item : array.values) {
            WriteValue(item, array.itemType);
        }
    }

    void WriteNode(const Node& node, std::int32_t id) {
        if (node.kind == Node::Kind::Record) {
            WriteRecord(node, id);
        } else if (node.kind == Node::Kind::Array) {
            WriteArray(node, id);
        } else {
            WriteByte(RecordType::String);
            WriteInt(id);
            WriteText(node.text);
        }
    }

    void WriteValue(const Value& value, const Type& declared) {
        if (const auto* scalar = std::get_if<Scalar>(&value)) {
            // A slot declared as primitive already tells the reader the type, so the bare bits do;
            // in other slots the value must bring its type along.
            if (declared.kind != Type::Kind::Primitive) {
                WriteByte(RecordType::TypedPrimitive);
                WriteByte(scalar->type);
            }
            WriteBits(scalar->bits, SizeOf(scalar->type));
        } else if (const auto* id = std::get_if<NodeId>(&value); !id) {
            WriteByte(RecordType::Null);
        } else if (const Node& node = _graph[*id];
                   node.kind == Node::Kind::Record && _graph.classes.at(node.classIndex).isValueType) {
            // The counter moves on here too: after id 4 a value record gets -5, and the next
            // object 6.
            WriteRecord(node, -++_lastId);
        } else {
            WriteByte(RecordType::Reference);
            WriteInt(IdOf(*id));
        }
    }

    const Graph& _graph;
    std::string _bytes;
    std::int32_t _lastId = 0;
    std::map<NodeId, std::int32_t> _ids;
    std::deque<NodeId> _waiting;
    std::map<std::string, std::int32_t> _libraryIds;
    std::map<std::size_t, std::int32_t> _firstRecordIds;
};

}  // namespace

std::string Write(const Graph& graph) {
    return GraphWriter(graph).Write();
}

}  // namespace platform::nrbf
