/*
 * Estimates from the arguments of a Lua library call how much work the call will be.
 * LibraryCallCost reads them from the Lua stack and returns two figures, the second never above
 * the first. For patterns it asks PatternCost, which walks the pattern with PatternReader and
 * multiplies the ways in which its quantifiers can match. RunLengths supplies the longest run each
 * quantifier can take, and adds its own scans of the subject to the same sum.
 */
#include "platform/script/library_costs.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cmath>
#include <lua.hpp>
#include <map>
#include <optional>
#include <string>

namespace platform {
namespace {

using ByteSet = std::bitset<256>;

// An upper-case letter inverts its class: 'D' takes all bytes but digits. A letter without a class
// stands for itself, so "%." is just a dot, and the early return keeps the inversion away from it.
// The bytes are unsigned because the character functions are undefined for negative values.
bool IsInClass(unsigned char c, unsigned char letter) {
    bool result = false;
    switch (std::tolower(letter)) {
        case 'a':
            result = std::isalpha(c) != 0;
            break;
        case 'c':
            result = std::iscntrl(c) != 0;
            break;
        case 'd':
            result = std::isdigit(c) != 0;
            break;
        case 'g':
            result = std::isgraph(c) != 0;
            break;
        case 'l':
            result = std::islower(c) != 0;
            break;
        case 'p':
            result = std::ispunct(c) != 0;
            break;
        case 's':
            result = std::isspace(c) != 0;
            break;
        case 'u':
            result = std::isupper(c) != 0;
            break;
        case 'w':
            result = std::isalnum(c) != 0;
            break;
        case 'x':
            result = std::isxdigit(c) != 0;
            break;
        default:
            return c == letter;
    }
    return std::isupper(letter) ? !result : result;
}

// Spelled out for all 256 bytes, so that sets can be joined and complemented as bits.
ByteSet ClassOfEscape(unsigned char letter) {
    ByteSet set;
    for (int c = 0; c < 256; ++c) {
        set[c] = IsInClass(static_cast<unsigned char>(c), letter);
    }
    return set;
}

/// Reads the pattern item by item, as the matcher does.
class PatternReader {
public:
    PatternReader(std::string_view pattern, std::size_t at) : _pattern(pattern), _at(at) {}

    bool atEnd() const { return _at >= _pattern.size(); }
    std::size_t at() const { return _at; }
    // Past the end this gives '\0', so looking ahead needs no length test. A pattern may contain
    // that byte itself, so ask atEnd or left for the end.
    char peek(std::size_t ahead = 0) const { return _at + ahead < _pattern.size() ? _pattern[_at + ahead] : '\0'; }
    // Would wrap around if `_at` passed the end; Skip is clamped for that reason.
    std::size_t left() const { return _pattern.size() - _at; }
    void Skip(std::size_t count) { _at = std::min(_pattern.size(), _at + count); }

    /// The bytes of one single-byte class: a byte, '.', an escape or a set. None when the pattern is malformed.
    std::optional<ByteSet> ReadClass() {
        // Must not be called at the end, where the '\0' from peek would pass for an ordinary byte.
        const char first = peek();
        if (first == '%') {
            if (left() < 2) {
                return std::nullopt;
            }
            const auto letter = static_cast<unsigned char>(peek(1));
            Skip(2);
            return ClassOfEscape(letter);
        }
        if (first == '[') {
            return ReadSet();
        }
        Skip(1);
        ByteSet set;
        if (first == '.') {
            set.set();
        } else {
            set[static_cast<unsigned char>(first)] = true;
        }
        return set;
    }

private:
    std::optional<ByteSet> ReadSet() {
        // A first pass finds the closing bracket and a second fills the set. In "[^%]x]" the
        // escaped bracket does not close, `end` is 5, and the result is every byte but ']' and
        // 'x'.
        std::size_t p = _at + 1;
        const bool complement = p < _pattern.size() && _pattern[p] == '^';
        p += complement ? 1 : 0;
        const std::size_t begin = p;
        // The first byte belongs to the set even when it is ']'.
        do {
            if (p >= _pattern.size()) {
                return std::nullopt;
            }
            if (_pattern[p++] == '%' && p < _pattern.size()) {
                ++p;
            }
        } while (p >= _pattern.size() || _pattern[p] != ']');
        const std::size_t end = p;
        ByteSet set;
        for (std::size_t q = begin; q < end; ++q) {
            const auto c = static_cast<unsigned char>(_pattern[q]);
            if (c == '%' && q + 1 < end) {
                set |= ClassOfEscape(static_cast<unsigned char>(_pattern[++q]));
            } else if (q + 2 < end && _pattern[q + 1] == '-') {
                // An int, because an unsigned char could never pass 255 and a range up to there
                // would not end. A reversed range adds nothing, and the '-' in "[a-]" is a plain
                // byte, since no end follows it within the set.
                for (int b = c; b <= static_cast<unsigned char>(_pattern[q + 2]); ++b) {
                    set[b] = true;
                }
                q += 2;
            } else {
                set[c] = true;
            }
        }
        _at = end + 1;
        return complement ? ~set : set;
    }

    std::string_view _pattern;
    std::size_t _at;
};

/// How many bytes in a row of the subject, at most, belong to a set: what one quantifier can take.
class RunLengths {
public:
    RunLengths(std::string_view subject, double& cost) : _subject(subject), _cost(cost) {}

    std::size_t Longest(const ByteSet& set) {
        // A bitset has no order of its own, so its text serves as the map key.
        const std::string key = set.to_string();
        if (const auto found = _known.find(key); found != _known.end()) {
            return found->second;
        }
        // Each new set costs one scan of the subject; a set seen before is answered from the map
        // at no cost.
        _cost += static_cast<double>(_subject.size());
        std::size_t longest = 0;
        std::size_t run = 0;
        for (const char c : _subject) {
            // For digits in "ab12c345" the runs are 2 and 3, so the result is 3.
            run = set[static_cast<unsigned char>(c)] ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return _known[key] = longest;
    }

private:
    std::string_view _subject;
    double& _cost;
    std::map<std::string, std::size_t> _known;
};

/// Whether whatever follows can only be the ends and positions of captures, which match at once wherever they are.
bool RestMatchesAtOnce(std::string_view pattern, std::size_t at) {
    // A '$' does not qualify, since it can fail and send the matcher back for another length.
    return pattern.find_first_not_of("()", at) == std::string_view::npos;
}

/// The entries of the table that is the first argument, counted as far as one beyond `limit`.
double CountEntries(lua_State* lua, double limit) noexcept {
    // The two slots are for the key and the value that lua_next pushes.
    if (lua_type(lua, 1) != LUA_TTABLE || !lua_checkstack(lua, 2)) {
        return 0;
    }
    double count = 0;
    lua_pushnil(lua);
    while (lua_next(lua, 1) != 0) {
        // Drops the value but leaves the key, from which lua_next goes on.
        lua_pop(lua, 1);
        if (++count > limit) {
            // Breaking off leaves the key behind, which lua_next would have removed at the end of
            // the table; the stack must be left as it was.
            lua_pop(lua, 1);
            break;
        }
    }
    return count;
}

}  // namespace

// The result is the number of starts times the tries per start, plus the scans. For "a*b" on
// "aaaa" from 0 there are 5 starts and a longest run of 4. The "a*" adds 5 tries and leaves 5
// ways, so 'b' is tried 5 times. With the initial 1 that makes 11 per start, and 4 + 5 * 11 = 59.
double PatternCost(std::string_view subject, std::string_view pattern, std::size_t firstStart, bool mayAnchor,
                   double limit) {
    const bool anchored = mayAnchor && pattern.starts_with('^');
    const double length = static_cast<double>(subject.size());
    // The place just past the last byte is a start too, as an empty match can succeed there.
    const double starts = anchored ? 1 : std::max(0.0, length - static_cast<double>(firstStart) + 1);
    double cost = 0;
    RunLengths runs(subject, cost);
    // Every try of an item can be reached once by each way of matching the items before it.
    double ways = 1;
    // Doubles, because the ways multiply with each quantifier and could soon overflow an integer.
    double perStart = 1;
    PatternReader reader(pattern, anchored ? 1 : 0);
    while (!reader.atEnd()) {
        // Ends the estimate itself early once the answer is clear. The value returned is above the
        // limit in any case.
        if (cost + starts * perStart > limit) {
            return std::max(cost + starts * perStart, limit + 1);
        }
        const char c = reader.peek();
        // A '$' is an anchor only as the last byte; elsewhere it is read as an ordinary one below.
        if (c == '(' || c == ')' || (c == '$' && reader.left() == 1)) {
            reader.Skip(1);
            perStart += ways;
        } else if (c == '%' && (reader.peek(1) == 'b' || std::isdigit(static_cast<unsigned char>(reader.peek(1))))) {
            // A balance or a back reference reads up to the rest of the subject, and has one way only.
            reader.Skip(reader.peek(1) == 'b' ? 4 : 2);
            perStart += ways * (length + 1);
        } else if (c == '%' && reader.peek(1) == 'f') {
            reader.Skip(2);
            if (reader.peek() != '[' || !reader.ReadClass()) {
                break;
            }
            // A frontier is tested at one spot and takes no bytes, so the ways stay as they are.
            perStart += ways;
        } else {
            const std::optional<ByteSet> set = reader.ReadClass();
            if (!set) {
                // A malformed item ends the walk. What comes before it still counts, since the
                // matcher works through that before it raises its error.
                break;
            }
            const char quantifier = reader.peek();
            if (quantifier != '*' && quantifier != '+' && quantifier != '-' && quantifier != '?') {
                perStart += ways;
                continue;
            }
            reader.Skip(1);
            const double run = static_cast<double>(runs.Longest(*set));
            // '-' and '?' do not count ahead; their lengths are paid for by the items that follow,
            // through `ways`.
            const bool isGreedy = quantifier == '*' || quantifier == '+';
            // A greedy one first counts how far it reaches; each of its lengths is then a way on.
            perStart += ways * (isGreedy ? run + 1 : 1);
            // With a run of 4, '?' has 2 choices, '+' has 4, and '*' and '-' have 5. With a run of
            // 0 each has 1, so the product never drops to zero.
            const double choices = quantifier == '?'   ? std::min(run, 1.0) + 1
                                   : quantifier == '+' ? std::max(run, 1.0)
                                                       : run + 1;
            // If only capture marks follow, the first length tried succeeds and the others are
            // never visited.
            if (!RestMatchesAtOnce(pattern, reader.at())) {
                ways *= choices;
            }
        }
    }
    return cost + starts * perStart;
}

// `left` is the limit at which PatternCost and CountEntries stop, so a figure above it says that
// the work is too much, not how much it is. Arguments of the wrong type count as empty, as zero or
// as the default.
LibraryCost LibraryCallCost(lua_State* lua, LibraryWork work, double left) noexcept {
    const auto text = [lua](int index) {
        std::size_t size = 0;
        // The type is tested first because lua_tolstring would turn a number into a string on the
        // stack, and so change the caller's argument.
        const char* bytes = lua_type(lua, index) == LUA_TSTRING ? lua_tolstring(lua, index, &size) : nullptr;
        return bytes ? std::string_view(bytes, size) : std::string_view();
    };
    // A text that reads as a number is one, as the library takes it.
    const auto number = [lua](int index, double otherwise) {
        int isNumber = 0;
        const double value = lua_tonumberx(lua, index, &isNumber);
        return isNumber ? value : otherwise;
    };
    const auto length = [lua](int index) {
        // The raw length calls no metamethod, so no script code runs during the estimate.
        return lua_type(lua, index) == LUA_TTABLE || lua_type(lua, index) == LUA_TSTRING
                   ? static_cast<double>(lua_rawlen(lua, index))
                   : 0.0;
    };
    // Positions from the end count back from the length, as the library reads them.
    const auto position = [](double at, double size) { return at >= 0 ? at : std::max(0.0, size + at + 1); };
    // Both ends count, and a reversed range is empty. In a text of 10, position -3 becomes 8, and
    // the span from there to the end is 3.
    const auto span = [](double from, double to) { return std::max(0.0, to - from + 1); };
    switch (work) {
        case LibraryWork::Pattern:
        case LibraryWork::RepeatedPattern:
        case LibraryWork::Replacement: {
            const std::string_view subject = text(1);
            const std::string_view pattern = text(2);
            const auto size = static_cast<double>(subject.size());
            const bool hasStart = work == LibraryWork::Pattern;
            const double start = hasStart ? std::max(1.0, position(number(3, 1), size)) : 1;
            const double least = size + static_cast<double>(pattern.size());
            // One past the end is still a valid start; anything later cannot match.
            if (start > size + 1) {
                return {0, 0};
            }
            // A plain search compares at most the whole pattern at each place. For a pattern of 3
            // in a subject of 10 that gives 30 and, as the second figure, 13.
            if (hasStart && lua_toboolean(lua, 4)) {
                const double plain = span(start, size) * std::max(1.0, static_cast<double>(pattern.size()));
                return {plain, std::min(plain, least)};
            }
            try {
                // Lua positions begin at 1, PatternCost counts from 0. For a RepeatedPattern a
                // leading '^' is no anchor, so all starts count.
                const double most = PatternCost(subject, pattern, static_cast<std::size_t>(start - 1),
                                                work != LibraryWork::RepeatedPattern, left);
                return {most, std::min(most, least)};
            } catch (const std::exception&) {
                // PatternCost allocates and can throw, which must not leave a noexcept function. A
                // figure above `left` counts the failure as too much work.
                return {left + 1, 0};
            }
        }
        case LibraryWork::Repeat: {
            const double count = std::max(0.0, number(2, 0));
            // At least 1, so that a huge count of empty texts still has a cost. "ab" with a
            // separator of 2 bytes, 3 times, gives 12.
            const double each = std::max(1.0, length(1) + length(3));
            return {count * each, count * each};
        }
        case LibraryWork::Bytes: {
            const double size = length(1);
            const double from = std::max(1.0, position(number(2, 1), size));
            // Without an end only the one byte at `from` is read.
            const double to = std::min(size, position(number(3, from), size));
            return {span(from, to), span(from, to)};
        }
        case LibraryWork::Join:
        case LibraryWork::Unpack: {
            // Join has its separator as the second argument, which moves its range one place on.
            const double first = number(work == LibraryWork::Join ? 3 : 2, 1);
            const double last = number(work == LibraryWork::Join ? 4 : 3, length(1));
            return {span(first, last), span(first, last)};
        }
        case LibraryWork::Insert: {
            // Inserting at 4 into 10 entries moves the later ones up and gives 8. With two
            // arguments it is an append, at a cost of 1.
            const double shifted = lua_gettop(lua) >= 3 ? span(number(2, 1), length(1) + 1) : 1;
            return {shifted, shifted};
        }
        case LibraryWork::Remove: {
            const double shifted = span(number(2, length(1)), length(1) + 1);
            return {shifted, shifted};
        }
        case LibraryWork::Sort: {
            // Each comparison is counted as it is made, by what it compares.
            const double size = length(1);
            // 7 entries give 7 * 3 = 21, and an empty table gives 0.
            return {size * std::ceil(std::log2(size + 1)), 0};
        }
        case LibraryWork::Text:
            return {length(1), length(1)};
        case LibraryWork::Format: {
            const double read = length(1) + lua_gettop(lua);
            return {read, read};
        }
        case LibraryWork::Arguments:
            return {static_cast<double>(lua_gettop(lua)), static_cast<double>(lua_gettop(lua))};
        case LibraryWork::Select: {
            // What it returns is moved, one value at a time.
            const double given = std::max(0, lua_gettop(lua) - 1);
            // With '#' only the number of arguments is returned, so none are moved.
            if (lua_type(lua, 1) == LUA_TSTRING && text(1).starts_with('#')) {
                return {0, 0};
            }
            const double from = lua_tonumber(lua, 1);
            // Of 3 values, 2 moves the last two and -1 the last one; an index past the end moves
            // none.
            const double moved = from < 0 ? std::min(-from, given) : std::max(0.0, given - from + 1);
            return {moved, moved};
        }
        case LibraryWork::Print: {
            double printed = 0;
            for (int index = 1; index <= lua_gettop(lua); ++index) {
                // The 1 is for the argument itself, so that values without a length count too.
                printed += 1 + length(index);
            }
            return {printed, printed};
        }
        case LibraryWork::Entries: {
            const double entries = CountEntries(lua, left);
            return {entries, entries};
        }
        case LibraryWork::Collect: {
            const std::string_view option = text(1);
            // The other options do not walk the heap. A call without an option is a full
            // collection.
            if (!option.empty() && option != "collect" && option != "step") {
                return {0, 0};
            }
            // Lua reports the heap as whole kilobytes and the remaining bytes: 1 and 512 make
            // 1536.
            const double heap = lua_gc(lua, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(lua, LUA_GCCOUNTB, 0);
            return {heap / kBytesPerInstruction, heap / kBytesPerInstruction};
        }
    }
    return {};
}

}  // namespace platform
