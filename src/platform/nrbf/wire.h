// What the reader and the writer of MS-NRBF both know of the bytes.
#pragma once

#include "platform/nrbf/graph.h"

namespace platform::nrbf {

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullRun256 = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// The shape of a `BinaryArray` with one dimension and no lower bound, and that of an array of such arrays.
enum class ArrayShape : std::uint8_t { Single = 0, Jagged = 1 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// In bytes; 0 for a number that names no primitive of a fixed size.
constexpr int SizeOf(Primitive type) {
    using enum Primitive;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte:
            return 1;
        case Int16:
        case UInt16:
            return 2;
        case Int32:
        case UInt32:
        case Single:
            return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime:
            return 8;
    }
    return 0;
}

}  // namespace platform::nrbf
