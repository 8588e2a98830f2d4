/*
 * Turns the bytes into a Graph in one pass from front to back: the header, then records until the
 * end mark, with ReadNode and ReadValues calling each other for records nested in others.
 * References are only noted on the way and filled in at the end, when every id is known. Whatever
 * does not fit goes through Refuse, which throws, so no partial graph gets out. A depth limit
 * bounds the recursion, and one budget of values, shared by all records, bounds the memory. Nodes
 * and classes are named by index, because their vectors move as they grow.
 */
#include <map>

#include "base/format.h"
#include "platform/nrbf/wire.h"

namespace platform::nrbf {
namespace {

class GraphReader {
public:
    GraphReader(std::string_view bytes, const Binder& binder)
        : _bytes(bytes), _binder(binder), _valuesLeft(bytes.size() + kFreeNulls) {}

    // Once for each reader, since it moves the graph out.
    Graph Read() {
        const std::int32_t rootId = ReadHeader();
        for (RecordType type = NextRecordType(); type != RecordType::End; type = NextRecordType()) {
            ReadNode(type, 0);
        }
        if (_bytes.find_first_not_of('\0', _position) != std::string_view::npos) {
            Refuse("bytes after the end");
        }
        // A reference may name an object that is recorded later, or one that encloses it, so it
        // cannot be resolved while reading. Until here its slot is empty.
        for (const auto& [node, slot, id] : _references) {
            _graph.nodes[node].values[slot] = NodeWithId(id);
        }
        _graph.root = NodeWithId(rootId);
        return std::move(_graph);
    }

private:
    // Each level of nesting is a level of recursion on the stack. The outermost record has depth
    // 0.
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxNameLength = 1024;
    /// Every value takes a byte, but for nulls in runs; so many of those are allowed on top.
    static constexpr std::size_t kFreeNulls = 4096;

    struct Reference {
        std::size_t node;
        std::size_t slot;
        std::int32_t id;
    };

    [[noreturn]] void Refuse(std::string_view reason) const {
        throw FormatException(Concat("Bad object graph at byte ", _position, ": ", reason));
    }

    // Every read goes through here. The position never passes the end, so the subtraction cannot
    // wrap, whereas adding a huge count to the position could.
    std::string_view Take(std::size_t count) {
        if (count > _bytes.size() - _position) {
            Refuse("the data ends early");
        }
        _position += count;
        return _bytes.substr(_position - count, count);
    }

    // The lowest byte comes first: 01 02 gives 1 | 2 << 8, which is 513. The size is at most 8.
    std::uint64_t ReadUnsigned(int size) {
        std::uint64_t bits = 0;
        int shift = 0;
        for (const unsigned char byte : Take(size)) {
            bits |= std::uint64_t{byte} << std::exchange(shift, shift + 8);
        }
        return bits;
    }

    template <class Byte = std::uint8_t>
    Byte ReadByte() {
        return static_cast<Byte>(ReadUnsigned(1));
    }

    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadUnsigned(4)); }

    /// A negative count reads as a huge one, which no budget allows.
    std::size_t ReadCount() { return ReadUnsigned(4); }

    // To be called before the memory is taken, so that a false length is refused rather than
    // allocated. What is taken is never given back: an input of 10 bytes has 4106 values for all
    // its records together.
    std::size_t Reserve(std::size_t valueCount) {
        if (valueCount > _valuesLeft) {
            Refuse("a length exceeds the data");
        }
        _valuesLeft -= valueCount;
        return valueCount;
    }

    // The length comes in groups of seven bits, the lowest first, and a set top bit says that
    // another follows: AC 02 gives 44 + (2 << 7) = 300. Five bytes are the most; Take refuses a
    // length beyond the data.
    std::string ReadText() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = ReadByte();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) {
                return std::string(Take(length));
            }
        }
        Refuse("a text's length does not end");
    }

    std::string ReadName() {
        std::string name = ReadText();
        if (name.size() > kMaxNameLength) {
            Refuse("a name is too long");
        }
        return name;
    }

    Primitive ReadPrimitiveType() {
        const auto type = ReadByte<Primitive>();
        // A size of 0 marks a type that is not supported. With those refused, ReadScalar always
        // has bytes to read.
        if (SizeOf(type) == 0) {
            Refuse(Concat("unsupported primitive type ", type));
        }
        return type;
    }

    Scalar ReadScalar(Primitive type) {
        // Shifting up and back down copies the sign bit into the upper bits: an Int16 of FE FF
        // reads as 0xFFFE, and 48 bits up and down make it -2. Int64 fills all the bits and needs
        // none of this.
        const int unusedBits = 64 - 8 * SizeOf(type);
        const std::uint64_t bits = ReadUnsigned(SizeOf(type));
        const bool isSigned = type == Primitive::SByte || type == Primitive::Int16 || type == Primitive::Int32;
        return {type, isSigned ? static_cast<std::int64_t>(bits << unusedBits) >> unusedBits
                               : static_cast<std::int64_t>(bits)};
    }

    std::int32_t ReadHeader() {
        if (ReadByte<RecordType>() != RecordType::Header) {
            Refuse("no header");
        }
        const std::int32_t rootId = ReadInt();
        ReadInt();  // The id of the message headers, which a plain graph does not have.
        if (ReadInt() != kMajorVersion || ReadInt() != kMinorVersion) {
            Refuse("unknown version");
        }
        return rootId;
    }

    /// Libraries may be declared before any record.
    RecordType NextRecordType() {
        // Also called for nested values, so a library may be declared in the middle of a record's
        // values. A repeated id takes the later name.
        auto type = ReadByte<RecordType>();
        for (; type == RecordType::Library; type = ReadByte<RecordType>()) {
            const std::int32_t id = ReadInt();
            _libraries[id] = ReadName();
        }
        return type;
    }

    const std::string& ReadLibraryId() {
        const auto found = _libraries.find(ReadInt());
        if (found == _libraries.end()) {
            Refuse("an undeclared library");
        }
        return found->second;
    }

    Type ReadTypeKind() {
        // The kinds have the format's numbers and start at 0, so one comparison covers the range.
        const auto kind = ReadByte<Type::Kind>();
        if (kind > Type::Kind::PrimitiveArray) {
            Refuse("an unknown kind of type");
        }
        return {kind};
    }

    // Kinds other than these four have no details in the data, and reading a byte for them would
    // shift all that follows.
    void ReadTypeDetails(Type& type) {
        if (type.kind == Type::Kind::Primitive || type.kind == Type::Kind::PrimitiveArray) {
            type.primitive = ReadPrimitiveType();
        } else if (type.kind == Type::Kind::SystemClass || type.kind == Type::Kind::Class) {
            type.className = ReadName();
            type.library = type.kind == Type::Kind::Class ? ReadLibraryId() : "";
        }
    }

    // The loops cannot be merged: the format puts all names first, then all kinds, then all
    // details. For an Int32 and a String these are two names, the bytes 0 and 1, and a single byte
    // 8, as a String has no details.
    std::size_t ReadClass(bool hasLibrary) {
        Class described{ReadName()};
        // The count needs no budget: each name takes at least a byte, so a false count soon meets
        // the end of the data.
        for (std::size_t count = ReadCount(); count > 0; --count) {
            described.members.push_back({ReadName()});
        }
        for (Class::Member& member : described.members) {
            member.type = ReadTypeKind();
        }
        for (Class::Member& member : described.members) {
            ReadTypeDetails(member.type);
        }
        described.library = hasLibrary ? ReadLibraryId() : "";

        std::string boundName = _binder(described.library, described.name);
        if (boundName.empty()) {
            Refuse("unknown class " + described.name);
        }
        // Only the class's own name is replaced by the bound one; its library, and the class names
        // in its members' types, stay as recorded.
        described.name = std::move(boundName);
        _graph.classes.push_back(std::move(described));
        return _graph.classes.size() - 1;
    }

    std::size_t ReadEarlierClass() {
        // Resolved at once, unlike a reference, as the values cannot be read without the class. So
        // the record must have begun earlier; an enclosing one will do, since ReadNode registers
        // it before its values.
        const Node& earlier = _graph[NodeWithId(ReadInt())];
        if (earlier.kind != Node::Kind::Record) {
            Refuse("a class is taken from what is no record");
        }
        return earlier.classIndex;
    }

    Node RecordOf(std::size_t classIndex) {
        Node node{Node::Kind::Record, classIndex};
        node.values.resize(Reserve(_graph.classes[classIndex].members.size()));
        return node;
    }

    Node ReadArrayHead(RecordType type) {
        // The shape and the number of dimensions stand only in this record, before the length.
        if (type == RecordType::BinaryArray && (ReadByte<ArrayShape>() > ArrayShape::Jagged || ReadInt() != 1)) {
            Refuse("an array that is not a plain list");
        }
        Node node{Node::Kind::Array};
        node.values.resize(Reserve(ReadCount()));
        if (type == RecordType::BinaryArray) {
            node.itemType = ReadTypeKind();
        } else if (type != RecordType::ObjectArray) {
            // An object array keeps the default kind. For a primitive array, ReadTypeDetails then
            // reads which primitive it holds; for strings and objects it reads nothing.
            node.itemType.kind = type == RecordType::StringArray ? Type::Kind::String : Type::Kind::Primitive;
        }
        ReadTypeDetails(node.itemType);
        return node;
    }

    Node ReadNodeHead(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
                return RecordOf(ReadEarlierClass());
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return RecordOf(ReadClass(type == RecordType::ClassWithMembersAndTypes));
            case RecordType::String:
                return {.kind = Node::Kind::String, .text = ReadText()};
            case RecordType::BinaryArray:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray:
                return ReadArrayHead(type);
            default:
                Refuse(Concat("unexpected record type ", type));
        }
    }

    NodeId ReadNode(RecordType type, int depth) {
        if (depth > kMaxDepth) {
            Refuse("records are nested too deeply");
        }
        const std::int32_t id = ReadInt();
        const NodeId node = _graph.Add(ReadNodeHead(type));
        // Before the values are read, so that records nested in this one can take its class.
        if (!_nodesById.emplace(id, node).second) {
            Refuse("an id is used twice");
        }
        // The node is looked up anew each time, since nested records may move the nodes.
        // ReadValues returns at least 1, so the loop ends; a string has no values and skips it.
        for (std::size_t slot = 0; slot < _graph[node].values.size();) {
            slot += ReadValues(static_cast<std::size_t>(node), slot, depth);
        }
        return node;
    }

    /// Returns how many slots the record has filled: a run of nulls fills several.
    std::size_t ReadValues(std::size_t node, std::size_t slot, int depth) {
        // Both references hold only until ReadNode is called below, which may grow the nodes and
        // the classes.
        const Node& owner = _graph.nodes[node];
        const Type& declared =
            owner.kind == Node::Kind::Array ? owner.itemType : _graph.classes[owner.classIndex].members[slot].type;
        Value value;
        // A value declared as primitive stands bare, without a record type before it; all others
        // begin with one.
        if (declared.kind == Type::Kind::Primitive) {
            value = ReadScalar(declared.primitive);
        } else if (const RecordType type = NextRecordType(); type == RecordType::TypedPrimitive) {
            value = ReadScalar(ReadPrimitiveType());
        } else if (type == RecordType::Reference) {
            _references.push_back({node, slot, ReadInt()});
        } else if (type == RecordType::NullRun256 || type == RecordType::NullRun) {
            const std::size_t count = type == RecordType::NullRun ? ReadCount() : ReadByte();
            // At slot 2 of 5, a run may hold 1 to 3 nulls. A run of 0 would keep ReadNode's loop
            // in place for ever. The slots are empty already, so they are only passed over.
            if (count == 0 || count > owner.values.size() - slot) {
                Refuse("a run of nulls does not fit");
            }
            return count;
        } else if (type != RecordType::Null) {
            // What is read is not compared with the declared type: whoever walks the graph must
            // check the kind of each node.
            value = ReadNode(type, depth + 1);
        }
        // Not through `owner`: a nested record has moved the nodes.
        _graph.nodes[node].values[slot] = value;
        return 1;
    }

    NodeId NodeWithId(std::int32_t id) const {
        const auto found = _nodesById.find(id);
        if (found == _nodesById.end()) {
            Refuse(Concat("no object has the id ", id));
        }
        return found->second;
    }

    std::string_view _bytes;
    // Held by reference, so the binder must outlive the reader.
    const Binder& _binder;
    std::size_t _position = 0;
    std::size_t _valuesLeft;
    Graph _graph;
    std::map<std::int32_t, std::string> _libraries;
    std::map<std::int32_t, NodeId> _nodesById;
    std::vector<Reference> _references;
};

}  // namespace

NodeId Graph::Add(Node node) {
    // Nodes are only ever appended, so an id stays good while the vector grows, but a reference to
    // a node does not.
    nodes.push_back(std::move(node));
    return NodeId{nodes.size() - 1};
}

Graph Read(std::string_view bytes, const Binder& binder) {
    return GraphReader(bytes, binder).Read();
}

}  // namespace platform::nrbf
