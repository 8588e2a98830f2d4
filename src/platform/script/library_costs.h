// What the library functions of a script may cost, in instructions, before they run: they run outside the counting
// of instructions, so a call whose worst case is beyond what the script has left is refused instead of started.
#pragma once

#include <cstdint>
#include <string_view>

struct lua_State;

namespace platform {

/// The bytes whose copying, allocating or collecting is worth one instruction: about one value's.
inline constexpr double kBytesPerInstruction = 16;

/// Library functions whose work grows with their arguments, and is counted as instructions before they start: one a
/// byte read or a value handled. What they write is counted as it is allocated, at `kBytesPerInstruction`.
enum class LibraryWork {
    Pattern,
    RepeatedPattern,
    Replacement,
    Repeat,
    Bytes,
    Join,
    Insert,
    Remove,
    Sort,
    Unpack,
    /// The whole of the first argument when it is a text: changing its letters, reversing it, reading a number from it.
    Text,
    /// The format, and one for each value that it is given.
    Format,
    /// One for each argument: a function that reads, or returns, all that it is given.
    Arguments,
    Select,
    /// Print, and the texts that it is given.
    Print,
    /// Every entry of the table that is the first argument.
    Entries,
    /// A full collection: its work grows with the heap.
    Collect,
};

struct LibraryCost {
    /// The most that the call can take, and what it takes at least.
    double most = 0;
    double least = 0;
};

/// The cost of the library call whose arguments lie on the stack, when the script has `left` instructions. It reads
/// them without raising anything: what is not of its type costs nothing here, since the function refuses it.
LibraryCost LibraryCallCost(lua_State* lua, LibraryWork work, double left) noexcept;

/// The most steps that the library's backtracking matcher can take for `pattern` on `subject`, trying every start from
/// the byte `firstStart` (from 0) on, or only that one when the pattern is anchored by a leading '^' and `mayAnchor`.
/// The reckoning itself is part of the cost, and stops as soon as the cost is beyond `limit`. A malformed pattern costs
/// what was read of it, since the matcher refuses it.
double PatternCost(std::string_view subject, std::string_view pattern, std::size_t firstStart, bool mayAnchor,
                   double limit);

}  // namespace platform
