/*
 * Runs a Lua source in a state of its own and turns its calls of `declare` into assets of the
 * SourceFile. RunLuaSource sets up the memory budget, the step hook and the global functions, then
 * runs the prelude and the source under the handler LocateError. The C++ functions behind those
 * globals throw on bad input; PushFunction turns the exception into a Lua error, LocateError puts
 * the author's place before its message, and RunLuaSource parts the two again for Problems.
 * CheckLuaSyntax shares only the loading.
 */
#include "content/sources/lua_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <lua.hpp>
#include <memory>

#include "base/text.h"
#include "content/sources/digest.h"

namespace calverin::content {
namespace {

using LuaState = std::unique_ptr<lua_State, decltype(&lua_close)>;

// A table that contains itself would be followed without end, so nesting past this depth is taken
// for one. The outermost table has depth 0, so 101 levels still pass.
constexpr int kDeepestTable = 100;

std::string_view TextAt(lua_State* lua, int index) {
    // The type is tested first because lua_tolstring also takes numbers and turns them into
    // strings in place, which would confuse lua_next when the value is a key.
    if (lua_type(lua, index) != LUA_TSTRING) {
        throw ContentError(fmt::format("expected a string, got {}", luaL_typename(lua, index)));
    }
    size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    // The view points into Lua's own string, so it holds only while that value stays reachable, as
    // on the stack.
    return {text, size};
}

/// A text that goes into a document or a name, and so must be UTF-8.
std::string_view CleanTextAt(lua_State* lua, int index) {
    const std::string_view text = TextAt(lua, index);
    if (!IsCleanText(text)) {
        throw ContentError(fmt::format("the text \"{}\" is not UTF-8, or holds a NUL", EscapeControls(text)));
    }
    return text;
}

int PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
    return 1;
}

Json TopToJson(lua_State* lua, int depth);

Json TopTableToJson(lua_State* lua, int depth) {
    // Each level keeps a key and a value on the stack while it goes deeper, and Lua grants a C
    // function only 20 slots unless it asks for more.
    if (depth > kDeepestTable || !lua_checkstack(lua, 3)) {
        throw ContentError("a table contains itself");
    }
    Json::Members members;
    // Ordered by place, since lua_next visits keys in no set order.
    std::map<double, Json> items;
    // lua_next takes the key from the stack and pushes the next key with its value. The pop
    // removes just the value and leaves the key for the next round.
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        if (lua_type(lua, -2) == LUA_TNUMBER) {
            // A list keeps its order and closes its gaps, but a place between or before its items is a slip.
            const double place = lua_tonumber(lua, -2);
            // Refuses 0, -1 and 1.5. Places 1 and 3 alone pass, and become a list of two items.
            if (!(place >= 1) || place != std::trunc(place)) {
                throw ContentError(fmt::format("a table has the key {}, where a list has 1, 2, 3...", place));
            }
            items.emplace(place, TopToJson(lua, depth + 1));
        } else if (lua_type(lua, -2) == LUA_TSTRING) {
            members.emplace_back(CleanTextAt(lua, -2), TopToJson(lua, depth + 1));
        } else {
            throw ContentError(fmt::format("a table has a {} for a key, where it takes a name or a place in a list",
                                           luaL_typename(lua, -2)));
        }
    }
    // Sorted by name, so that the order of Lua's hash table does not reach the document.
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A table without named fields is a list, and so is the empty table {}.
    if (members.empty()) {
        Json list = Json::Array();
        for (auto& [position, item] : items) {
            list.Append(std::move(item));
        }
        return list;
    }
    if (!items.empty()) {
        throw ContentError(fmt::format("a table has both a list and the field \"{}\"", members.back().first));
    }
    return Json::Record(std::move(members));
}

Json TopToJson(lua_State* lua, int depth) {
    switch (lua_type(lua, -1)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, -1) != 0;
        case LUA_TSTRING:
            return CleanTextAt(lua, -1);
        case LUA_TTABLE:
            return TopTableToJson(lua, depth);
        case LUA_TNUMBER: {
            const double number = lua_tonumber(lua, -1);
            // Written as a negation so that NaN is refused along with the infinities. What passes
            // fits a 64-bit integer, whose limit is about 9.2e18.
            if (!(std::abs(number) < 1e18)) {
                throw ContentError(fmt::format("the number {} cannot be stored", number));
            }
            // A whole number is stored as an integer even if Lua holds it as a float: 3.0 becomes
            // 3, while 2.5 stays as it is.
            return number == std::trunc(number) ? Json(static_cast<std::int64_t>(number)) : Json(number);
        }
        default:
            throw ContentError(fmt::format("a {} cannot be stored", luaL_typename(lua, -1)));
    }
}

/// The innermost running line that an author wrote.
Location CallerOutsideKit(lua_State* lua, const SourceFile& source) {
    lua_Debug frame;
    // Level 0 is the function that runs now, and each further level is its caller.
    for (int level = 0; lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        const std::string_view chunk = frame.source;
        // LoadChunk puts "@" before the path of each file it loads. C functions and the starter
        // string in RunLuaSource have no such mark, so they are passed over like the kit.
        if (chunk.starts_with('@') && !chunk.starts_with("@kit/")) {
            return {std::string(chunk.substr(1)), frame.currentline};
        }
    }
    return {source.path};
}

/// Lua's own messages start with "file:line: ", where a long file name is cut short.
Problem SplitLuaMessage(std::string_view message, const Path& file) {
    // A name that holds a colon is only told apart when it is whole.
    const std::string prefix = file.string() + ":";
    if (!file.empty() && message.starts_with(prefix)) {
        const std::string_view rest = message.substr(prefix.size());
        const size_t colon = rest.find(':');
        if (const auto line = ParseNumber<int>(rest.substr(0, colon)); line && colon != std::string_view::npos) {
            return {{file, *line}, std::string(Trim(rest.substr(colon + 1)))};
        }
    }
    // Without a known file, the second part must be a number: "x.lua:7: bad key: y" splits into
    // "x.lua", "7", " bad key" and " y". Anything else is kept whole, without a line.
    const std::vector<std::string_view> parts = Split(message, ':');
    const auto line = parts.size() > 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!line) {
        return {{file}, std::string(message)};
    }
    // The parts are views into the message, so the distance between the pointers is the offset of
    // the third part. Cutting there keeps later colons: "bad key: y".
    return {{file, *line}, std::string(Trim(message.substr(parts[2].data() - message.data())))};
}

bool LoadChunk(lua_State* lua, std::string_view text, const Path& name) {
    // The "@" marks the chunk's name as a file's, which CallerOutsideKit looks for. The mode "t"
    // takes source text only and refuses precompiled chunks.
    return luaL_loadbufferx(lua, text.data(), text.size(), ("@" + name.string()).c_str(), "t") == LUA_OK;
}

// Takes the kind, the name and the content, and returns the full path, so that a script can refer
// to what it has declared.
int DeclareFromLua(lua_State* lua, SourceFile& source) {
    static const std::map<std::string_view, AssetKind> kinds{{"file", AssetKind::File},
                                                             {"image", AssetKind::Image},
                                                             {"document", AssetKind::Document},
                                                             {"sound", AssetKind::Sound},
                                                             {"video", AssetKind::Video}};
    const auto kind = kinds.find(TextAt(lua, 1));
    if (kind == kinds.end()) {
        throw ContentError(fmt::format("declare takes the kind file, image, document, sound or video, not \"{}\"",
                                       EscapeControls(TextAt(lua, 1))));
    }
    // The reference points into the source's vector, and a later declaration may move its items.
    // Nothing below declares another asset while it is in use.
    SourceAsset& asset = source.Declare(kind->second, TextAt(lua, 2));
    asset.origin = CallerOutsideKit(lua, source);
    if (kind->second == AssetKind::File || kind->second == AssetKind::Image) {
        asset.bytes = TextAt(lua, 3);
    } else {
        asset.data = TopToJson(lua, 0);
    }
    return PushText(lua, asset.path);
}

// In a source's folder F, "a.png" and "./a.png" both give F/a.png, and "../a.png" leads one folder
// up. A name with a slash further in, as "ui/a.png", starts at the bundle root. The path is
// normalised as text alone, without a look at the disk.
int AssetPathFromLua(lua_State* lua, SourceFile& source) {
    const std::string name(TextAt(lua, 1));
    if (name.starts_with(kBundleRoot)) {
        return PushText(lua, name);
    }
    const bool isBeside = name.starts_with('.') || name.find('/') == std::string::npos;
    return PushText(
        lua,
        Path((isBeside ? source.destination.folder : std::string(kBundleRoot)) + name).lexically_normal().string());
}

int HereFromLua(lua_State* lua, SourceFile& source) {
    return PushText(lua, CallerOutsideKit(lua, source).ToString());
}

int DigestFromLua(lua_State* lua, SourceFile&) {
    return PushText(lua, Digest({TextAt(lua, 1)}).substr(0, 12));
}

/// "kit.draw" is kit/draw.lua, and "_parts" is _parts.lua in the source's folder or one above it.
int FindLibrary(lua_State* lua, SourceFile& source) {
    const Path name = ReplaceAll(TextAt(lua, 1), ".", "/") + ".lua";
    // A source a/b/c.lua looks in a/b, then in a, then at the top, and the loop ends once the
    // empty folder has been tried. The roots are the inner loop, so a nearer folder wins over an
    // earlier root.
    for (Path folder = source.path; !folder.empty();) {
        folder = folder.parent_path();
        for (const Path& root : source.libraryFolders) {
            if (!std::filesystem::exists(root / folder / name)) {
                continue;
            }
            // The chunk is named without its root, so a kit file is called "kit/..." whichever
            // root holds it. CallerOutsideKit and LocateError depend on that.
            if (!LoadChunk(lua, ReadFile(root / folder / name), folder / name)) {
                throw ContentError(std::string(TextAt(lua, -1)));
            }
            // The loaded chunk is left on the stack as the loader that `require` then calls.
            return 1;
        }
    }
    throw ContentError(fmt::format("there is no library {}", name.string()));
}

/// Lua raises errors by a long jump, which must not pass over a C++ object.
template <int (*Function)(lua_State*, SourceFile&)>
void PushFunction(lua_State* lua, SourceFile& source) {
    // The lambda captures nothing, as it must to become a plain C function; the source reaches it
    // as an upvalue. Only its address is stored, so the source must stay in place while the state
    // lives.
    const lua_CFunction guarded = [](lua_State* state) {
        try {
            return Function(state, *static_cast<SourceFile*>(lua_touserdata(state, lua_upvalueindex(1))));
        } catch (const std::exception& error) {
            lua_pushstring(state, error.what());
        }
        // Raised after the catch block has ended, when the exception is already destroyed.
        // lua_pushstring has made its own copy of the message.
        return lua_error(state);
    };
    lua_pushlightuserdata(lua, &source);
    lua_pushcclosure(lua, guarded, 1);
}

/// Runs where an error is raised, and gives the author's "file:line" and the message, apart by a NUL: no file's name
/// holds one, though it may hold a line break.
int LocateError(lua_State* lua, SourceFile& source) {
    // An error value may be anything, even a table, and luaL_tolstring makes a text of it.
    const std::string_view message = luaL_tolstring(lua, 1, nullptr);
    std::string text = SplitLuaMessage(message, {}).message;
    // When the kit's own code fails in an operation, the message keeps its "kit/file:line:", since
    // the place put before it names only the author's line.
    if (message.starts_with("kit/") && text.starts_with("attempt to")) {
        text = message;
    }
    return PushText(lua, CallerOutsideKit(lua, source).ToString() + '\0' + text);
}

void OpenEnvironment(lua_State* lua, SourceFile& source) {
    luaL_openlibs(lua);
    PushFunction<DeclareFromLua>(lua, source);
    lua_setglobal(lua, "declare");
    PushFunction<AssetPathFromLua>(lua, source);
    lua_setglobal(lua, "assetPath");
    PushFunction<HereFromLua>(lua, source);
    lua_setglobal(lua, "here");
    PushFunction<DigestFromLua>(lua, source);
    lua_setglobal(lua, "digest");

    lua_getglobal(lua, "package");
    // The new list replaces Lua's standard searchers, so `require` loads files through FindLibrary
    // alone and not from the machine's Lua paths or C modules.
    lua_newtable(lua);
    PushFunction<FindLibrary>(lua, source);
    lua_rawseti(lua, -2, 1);
    lua_setfield(lua, -2, "searchers");
    lua_pop(lua, 1);
}

bool LoadSource(lua_State* lua, const SourceFile& source, Problems& problems) {
    if (LoadChunk(lua, source.text, source.path)) {
        return true;
    }
    auto [where, message] = SplitLuaMessage(TextAt(lua, -1), source.path);
    problems.Add(std::move(where), std::move(message));
    return false;
}

/// What a running source has taken of its limits.
struct Budget {
    LuaLimits limits;
    size_t bytes = 0;
    std::uint64_t steps = 0;
};

// The hook runs once in this many instructions, so the limit is kept to that precision. With a
// limit of 1,000,000,000 steps, the 10,001st call raises the error.
constexpr int kStepsBetweenCounts = 100'000;

// Lua's allocator: one function that allocates, resizes and frees, and keeps the count of bytes
// held.
void* AllocateWithin(void* budgetData, void* block, size_t oldSize, size_t newSize) {
    auto& budget = *static_cast<Budget*>(budgetData);
    // Without a block, the old size tells the kind of object that is wanted.
    const size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        budget.bytes -= held;
        return nullptr;
    }
    // Only growth can be refused: a block of 100 bytes that is to have 150 asks for 50 more. On
    // null, Lua collects garbage and tries again before it raises a memory error.
    if (newSize > held && budget.bytes + (newSize - held) > budget.limits.bytes) {
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    // If realloc fails, the old block is still Lua's, so the count stays as it was.
    if (moved) {
        budget.bytes = budget.bytes - held + newSize;
    }
    return moved;
}

void CountSteps(lua_State* lua, lua_Debug*) {
    void* budgetData = nullptr;
    // A hook is given no data of its own, so the budget is fetched from the allocator, which was
    // registered with it.
    lua_getallocf(lua, &budgetData);
    auto& budget = *static_cast<Budget*>(budgetData);
    budget.steps += kStepsBetweenCounts;
    if (budget.steps > budget.limits.steps) {
        // This leaves by a long jump, so no object with a destructor may live in this function.
        luaL_error(lua, "the source runs past %d million steps; does a loop never end?",
                   static_cast<int>(budget.limits.steps / 1'000'000));
    }
}

}  // namespace

void RunLuaSource(SourceFile& source, Problems& problems) {
    constexpr int kErrorHandler = 1;
    // Must be declared before the state: lua_close frees its blocks through AllocateWithin, which
    // still writes to the budget.
    Budget budget{source.limits};
    const LuaState state(lua_newstate(AllocateWithin, &budget), lua_close);
    lua_State* lua = state.get();
    if (!lua) {
        throw ContentError("Lua cannot start");
    }
    lua_sethook(lua, CountSteps, LUA_MASKCOUNT, kStepsBetweenCounts);
    OpenEnvironment(lua, source);
    // The stack is empty here, so the handler lands in slot 1, which is kErrorHandler. The starter
    // and the source's chunk follow in slots 2 and 3.
    PushFunction<LocateError>(lua, source);
    // The starter gets the source's chunk as its argument "...". It loads the prelude first and
    // calls the source after that, both under the same handler and limits.
    luaL_loadstring(lua, "require 'kit.prelude'; (...)()");
    if (!LoadSource(lua, source, problems)) {
        return;
    }
    if (const int status = lua_pcall(lua, 1, 0, kErrorHandler); status == LUA_ERRMEM) {
        // Lua gives no handler the chance to say where.
        problems.Add({source.path}, fmt::format("the source needs more than {} MB", source.limits.bytes >> 20));
    } else if (status != LUA_OK) {
        const std::string report(TextAt(lua, -1));
        const size_t placeEnd = report.find('\0');
        // A report without a NUL is not of LocateError's making, so it can only be placed at the
        // file as a whole.
        if (placeEnd == std::string::npos) {
            problems.Add({source.path}, report);
        } else {
            problems.Add(Location::Parse(report.substr(0, placeEnd)), report.substr(placeEnd + 1));
        }
    }
}

void CheckLuaSyntax(const SourceFile& source, Problems& problems) {
    // A plain state will do, without budget, hook or globals, since the chunk is compiled but not
    // called.
    const LuaState state(luaL_newstate(), lua_close);
    LoadSource(state.get(), source, problems);
}

}  // namespace calverin::content
