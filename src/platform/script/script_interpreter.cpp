// Lua reports errors by a long jump, which must never pass a C++ destructor, and no C++ exception may pass Lua. So:
// scripts are entered only by protected calls; host functions are entered only through `Trampoline`; and while C++ is
// on top, the memory limit is lifted, since a refused allocation is the only error that the calls used here can raise.
#include "platform/script/script_interpreter.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <lua.hpp>
#include <set>

#include "base/console.h"
#include "base/format.h"
#include "platform/script/library_costs.h"

namespace platform {
namespace {

// Runs Lua scripts in a sandbox and lets host code and scripts call each other within limits on
// instructions, time, memory and copied values. Running a source or a kept function goes through
// CallProtected, which starts the budgets for the outermost call. The allocator, the count hook
// and the wrappers around library functions then draw on the same instruction count. Calls from a
// script to the host arrive at TryCallHost, which copies the arguments out, runs the host function
// and pushes its result or an error message. Functions handed to the host are registry references
// that hold the interpreter only weakly.
constexpr const char* kAllowedGlobals[] = {"type",     "assert", "collectgarbage", "error", "tostring", "select",
                                           "tonumber", "ipairs", "pairs",          "next",  "_VERSION"};
// There is no coroutine library here, and the code relies on that: host calls, stack traces and
// copies read the stack of the one state in _lua, not that of a calling thread.
constexpr luaL_Reg kAllowedLibraries[] = {
    {"table", luaopen_table}, {"string", luaopen_string}, {"math", luaopen_math}, {"bit32", luaopen_bit32}};

struct ChargedFunction {
    const char* library;
    const char* name;
    LibraryWork work;
};

// An entry must name a C function that exists when OpenSandbox reaches it, and one without
// upvalues of its own. The wrapper keeps only the bare C pointer and calls it in its own frame,
// where upvalues 1 and 2 are the wrapper's.
constexpr ChargedFunction kChargedFunctions[] = {
    {"string", "find", LibraryWork::Pattern},
    {"string", "match", LibraryWork::Pattern},
    {"string", "gmatch", LibraryWork::RepeatedPattern},
    {"string", "gsub", LibraryWork::Replacement},
    {"string", "rep", LibraryWork::Repeat},
    {"string", "byte", LibraryWork::Bytes},
    {"table", "concat", LibraryWork::Join},
    {"table", "insert", LibraryWork::Insert},
    {"table", "remove", LibraryWork::Remove},
    {"table", "sort", LibraryWork::Sort},
    {"table", "unpack", LibraryWork::Unpack},
    {"string", "upper", LibraryWork::Text},
    {"string", "lower", LibraryWork::Text},
    {"string", "reverse", LibraryWork::Text},
    {"string", "format", LibraryWork::Format},
    {"string", "char", LibraryWork::Arguments},
    {"table", "pack", LibraryWork::Arguments},
    {"table", "maxn", LibraryWork::Entries},
    {"math", "max", LibraryWork::Arguments},
    {"math", "min", LibraryWork::Arguments},
    {"bit32", "band", LibraryWork::Arguments},
    {"bit32", "bor", LibraryWork::Arguments},
    {"bit32", "bxor", LibraryWork::Arguments},
    {"bit32", "btest", LibraryWork::Arguments},
    {"_G", "tonumber", LibraryWork::Text},
    {"_G", "assert", LibraryWork::Arguments},
    {"_G", "select", LibraryWork::Select},
    {"_G", "print", LibraryWork::Print},
    {"_G", "collectgarbage", LibraryWork::Collect},
};

// The count is exact only to this step. With a limit of 2500 the checks leave 1500, 500 and then
// -500, so a plain loop is stopped after 3000 instructions.
constexpr int kInstructionsPerCheck = 1000;
constexpr int kDeepestTable = 32;
// Counted in units of one ScriptValue, and renewed for each direction of a call: once for the
// arguments of a host function, once for the result of a script function. The same number bounds
// the host objects that one interpreter keeps.
constexpr int kMostValuesCopied = 200'000;
constexpr int kMostFramesReported = 20;

// Sets a variable for the length of a scope and restores the earlier value on any way out,
// exceptions included. Nested scopes on the same variable unwind in the right order because each
// remembers what it replaced.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& place, T value) : _place(place), _before(std::exchange(place, value)) {}
    ~ScopedValue() { _place = _before; }

private:
    T& _place;
    T _before;
};

/// Puts the stack back to its present height when it goes.
class StackMark {
public:
    explicit StackMark(lua_State* lua) : _lua(lua), _top(lua_gettop(lua)) {}
    ~StackMark() { lua_settop(_lua, _top); }

private:
    lua_State* _lua;
    int _top;
};

// Owns the Lua state and is known to it by address: the pointer given to lua_newstate is both the
// allocator's owner and what Of returns, so the object must stay where it was made.
class LuaInterpreter final : public ScriptInterpreter {
public:
    explicit LuaInterpreter(ScriptLimits limits) : _limits(limits), _lua(lua_newstate(&Allocate, this)) {
        OpenSandbox();
        lua_sethook(_lua, &CountInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
    }

    // Closing the state frees its blocks through Allocate, which still works because the members
    // outlive the body of the destructor.
    ~LuaInterpreter() override { lua_close(_lua); }

    // Setting a name again replaces the global only. The earlier host function stays in
    // _hostFunctions, since a script may have stored it elsewhere and its closure finds it by
    // position.
    void SetGlobal(const std::string& name, HostFunction function) override {
        PushHostFunction({name, std::move(function)});
        lua_setglobal(_lua, name.c_str());
    }

    // Gives null when the global is missing or is not a function. Each call takes a new registry
    // reference, so two results for one function are different objects; compare them with Is.
    Ref<ScriptFunction> FindFunction(const std::string& name) override {
        const StackMark mark(_lua);
        lua_getglobal(_lua, name.c_str());
        return lua_isfunction(_lua, -1) ? KeepFunction(-1) : nullptr;
    }

    std::vector<Ref<ScriptFunction>> FunctionsHeldAs(const std::string& key, bool byGlobals) override {
        const StackMark mark(_lua);
        std::vector<Ref<ScriptFunction>> found;
        // Two sets, because they answer different questions: seen stops the walk from going round
        // in circles, while held stops a function from being reported twice. A table already
        // walked may still turn up later under the key, and must then be collected.
        std::set<const void*> seen;
        std::set<const void*> held;
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
        // With byGlobals false the address of the globals table is passed, so entries directly in
        // it do not count as found. A null address matches no table, so then they do.
        FindHeldAs(key, lua_gettop(_lua), byGlobals ? nullptr : lua_topointer(_lua, -1), seen, held, found);
        return found;
    }

    void Run(std::string_view source, std::string_view fileName) override {
        // Holds the interpreter until the run ends, since a host function called by the script may
        // drop the last other reference to it.
        const Ref<LuaInterpreter> self = Self(this);
        const StackMark mark(_lua);
        // The mode "t" accepts source text only and refuses precompiled chunks. The leading "@"
        // tells Lua that the chunk name is a file name, so that messages show it as it is,
        // followed by the line.
        if (luaL_loadbufferx(_lua, source.data(), source.size(), Concat("@", fileName).c_str(), "t") != LUA_OK) {
            throw ScriptSyntaxException(lua_tostring(_lua, -1));
        }
        CallProtected(0);
    }

    std::size_t CollectGarbage() override {
        lua_gc(_lua, LUA_GCCOLLECT, 0);
        return _bytes;
    }

private:
    struct NamedHostFunction {
        std::string name;
        HostFunction function;
        /// For an operation of a module: the table that a call with a colon passes first.
        const void* module = nullptr;
    };

    // A script function as the host holds it. It does not keep the interpreter alive: once that is
    // gone, Call, Reach and HeldNames throw and Is gives false, while the source, the identity and
    // the text form still work, being stored here.
    class LuaFunction final : public ScriptFunction {
    public:
        LuaFunction(const Ref<LuaInterpreter>& owner, int reference, const void* identity, ScriptSource source)
            : _owner(owner), _reference(reference), _identity(identity), _source(std::move(source)) {}

        ~LuaFunction() override {
            // After the interpreter is gone there is nothing to release, because closing the state
            // took the registry with it.
            if (const Ref<LuaInterpreter> owner = _owner.Lock()) {
                luaL_unref(owner->_lua, LUA_REGISTRYINDEX, _reference);
            }
        }

        ScriptValue Call(const std::vector<ScriptValue>& arguments) const override {
            const Ref<LuaInterpreter> owner = _owner.Lock();
            if (!owner) {
                throw InvalidOperationException("The script of " + ToString() + " has been closed");
            }
            return owner->CallKept(_reference, arguments);
        }

        const ScriptSource& source() const override { return _source; }

        std::optional<std::vector<Ref<ScriptFunction>>> Reach(
            const std::vector<std::optional<std::string>>& names) const override {
            const Ref<LuaInterpreter> owner = _owner.Lock();
            if (!owner) {
                throw InvalidOperationException("The script of " + ToString() + " has been closed");
            }
            return owner->ReachFrom(_reference, names);
        }

        std::vector<std::string> HeldNames() const override {
            const Ref<LuaInterpreter> owner = _owner.Lock();
            if (!owner) {
                throw InvalidOperationException("The script of " + ToString() + " has been closed");
            }
            return owner->HeldNamesOf(_reference);
        }

        bool Is(const ScriptFunction& other) const override {
            const auto* function = dynamic_cast<const LuaFunction*>(&other);
            const Ref<LuaInterpreter> owner = _owner.Lock();
            // Compares the interpreters first, since reference numbers mean something only within
            // one registry.
            return function && owner && owner == function->_owner.Lock() &&
                   owner->AreSame(_reference, function->_reference);
        }

        const void* identity() const override { return _identity; }

        std::string ToString() const override {
            return Concat("function <", _source.chunk, ":", _source.firstLine, ">");
        }

    private:
        Weak<LuaInterpreter> _owner;
        int _reference;
        /// Where the interpreter keeps the function, which stays put while the reference holds it.
        const void* _identity;
        ScriptSource _source;
    };

    // Finds the interpreter from inside a Lua callback through the allocator's user pointer, which
    // a script has no means to read or change.
    static LuaInterpreter& Of(lua_State* lua) {
        void* owner = nullptr;
        lua_getallocf(lua, &owner);
        return *static_cast<LuaInterpreter*>(owner);
    }

    static void* Allocate(void* owner, void* block, std::size_t oldSize, std::size_t newSize) {
        auto& self = *static_cast<LuaInterpreter*>(owner);
        // For a new block Lua passes a code for the kind of object in oldSize, not a size, so it
        // counts only when there is a block.
        const std::size_t held = self._bytes - (block ? oldSize : 0);
        // Comparing with the present total as well lets blocks shrink while the heap is over the
        // limit, as it may be after host code has pushed values. With a limit of 100 and 120 held,
        // shrinking a block from 40 to 30 gives 110 and passes; growing it to 50 gives 130 and is
        // refused.
        if (self._isInScript && held + newSize > std::max(self._limits.bytes, self._bytes)) {
            // Lua calls no message handler for this error, so here is the last chance to see where it happened.
            self.NoteCallStack();
            // Not yet an error: Lua answers a refusal with a full collection and asks once more,
            // and raises the memory error only if that fails too.
            return nullptr;
        }
        self._bytes = held + newSize;
        if (newSize == 0) {
            std::free(block);
            return nullptr;
        }
        void* const moved = std::realloc(block, newSize);
        // Only growth is charged. A block that goes from 100 to 260 bytes costs 160 bytes, which
        // is 10 instructions.
        if (moved && self._isInScript && newSize > (block ? oldSize : 0)) {
            self.ChargeWritten(newSize - (block ? oldSize : 0));
        }
        return moved;
    }

    /// What a script writes is work that no instruction counts: a single concatenation or library call may copy
    /// megabytes. Once that has spent the call's instructions, the next instruction stops it.
    void ChargeWritten(std::size_t bytes) {
        // Fractions are dropped for each allocation: 8 bytes cost nothing, 24 cost 1, and a text
        // of 1,048,576 bytes costs 65,536.
        _instructionsLeft -= static_cast<std::int64_t>(static_cast<double>(bytes) / kBytesPerInstruction);
        if (_instructionsLeft < 0) {
            // No error can be raised from within the allocator, so the hook is set to fire at the
            // very next instruction, where CountInstructions finds the count below zero.
            // CallProtected puts the usual interval back when the next outermost call starts.
            lua_sethook(_lua, &CountInstructions, LUA_MASKCOUNT, 1);
        }
    }

    /// Counting instructions does not see the values that one instruction copies, such as a long list of arguments
    /// passed on with `...`, so the time that the call has taken is bounded too.
    static void CountInstructions(lua_State* lua, lua_Debug*) {
        LuaInterpreter& self = Of(lua);
        const char* problem = (self._instructionsLeft -= kInstructionsPerCheck) < 0 ? "the script runs for too long"
                              : std::chrono::steady_clock::now() > self._deadline   ? "the script takes too much time"
                                                                                    : nullptr;
        if (problem) {
            // Level 0 is right here because a hook runs on top of the function that it
            // interrupted, so this names the script's own line.
            luaL_where(lua, 0);
            lua_pushstring(lua, problem);
            lua_concat(lua, 2);
            lua_error(lua);
        }
    }

    /// Stands in for a library function: counts its work, refuses it when that is more than the call has left, and
    /// then runs it in its own place, so that its errors name it and its caller as before.
    static int ChargeAndCall(lua_State* lua) {
        const auto work = static_cast<LibraryWork>(lua_tointeger(lua, lua_upvalueindex(2)));
        const lua_CFunction original = lua_tocfunction(lua, lua_upvalueindex(1));
        LuaInterpreter& self = Of(lua);
        // What was written since the last check may have taken the count below zero; the cost is
        // then reckoned against nothing left.
        const auto left = static_cast<double>(std::max<std::int64_t>(self._instructionsLeft, 0));
        const auto [cost, charged] = LibraryCallCost(lua, work, left);
        // The worst case decides whether the call may start, but only the least is deducted. With
        // 500 left, a call of at most 800 is refused, while one of at most 400 and at least 50
        // runs and leaves 450.
        if (cost > left) {
            return luaL_error(lua, "the script runs for too long");
        }
        self._instructionsLeft -= static_cast<std::int64_t>(charged);
        if (work == LibraryWork::Sort && lua_isnoneornil(lua, 2)) {
            // The library's own comparisons would run unseen, and a long text or an unlucky order makes them many.
            lua_settop(lua, 1);
            // Becomes the second argument of the sort, just as if the script had passed its own
            // comparison. A comparison written in Lua needs no such help, because its instructions
            // are counted by the hook.
            lua_pushcfunction(lua, &CompareCounted);
        }
        return original(lua);
    }

    /// Compares as `<` does, and counts the comparison with the bytes that it may read.
    static int CompareCounted(lua_State* lua) {
        LuaInterpreter& self = Of(lua);
        const bool areTexts = lua_type(lua, 1) == LUA_TSTRING && lua_type(lua, 2) == LUA_TSTRING;
        // Two texts of 5000 and 20 bytes cost 21: one for the call and 20 for the shorter text.
        // Other values cost 1.
        self._instructionsLeft -=
            1 + (areTexts ? static_cast<std::int64_t>(std::min(lua_rawlen(lua, 1), lua_rawlen(lua, 2))) : 0);
        if (self._instructionsLeft < 0) {
            return luaL_error(lua, "the script runs for too long");
        }
        lua_pushboolean(lua, lua_compare(lua, 1, 2, LUA_OPLT));
        return 1;
    }

    // Runs as the message handler, before Lua unwinds the failed call, which is the only time its
    // frames can still be read. The message stays on top of the stack and is returned unchanged.
    static int OnError(lua_State* lua) {
        Of(lua).NoteCallStack();
        return 1;
    }

    // The jump of lua_error starts only after TryCallHost has returned, when its strings,
    // arguments and exceptions have been destroyed.
    static int Trampoline(lua_State* lua) { return Of(lua).TryCallHost() ? 1 : lua_error(lua); }

    /// Leaves the result, or else the message of the error, on the stack.
    bool TryCallHost() noexcept {
        // Lifts the memory limit and the charge for written bytes while host code runs, and sets
        // them in force again on return to the script.
        const ScopedValue inScript(_isInScript, false);
        const NamedHostFunction& host = _hostFunctions[lua_tointeger(_lua, lua_upvalueindex(1))];
        const int count = lua_gettop(_lua);
        std::string message;
        try {
            std::vector<ScriptValue> arguments;
            // One allowance for the arguments together, not for each of them. A nested call into a
            // script renews it, which does no harm because these arguments have been copied by
            // then.
            _valuesLeft = kMostValuesCopied;
            // Lets a module's operation be called either way: m:op(x) passes the module's table
            // first, so copying starts at 2, while m.op(x) starts at 1.
            for (int i = count > 0 && host.module && lua_topointer(_lua, 1) == host.module ? 2 : 1; i <= count; ++i) {
                arguments.push_back(Copy(i, 0));
            }
            Push(host.function(ScriptArguments(std::move(arguments))));
            return true;
        } catch (const ScriptRunError& nested) {
            // The message of a nested run already begins with the place where that run failed, so
            // it goes on without a second location or the name of this function.
            message = nested.message();
        } catch (const std::exception& exception) {
            NoteCallStack();
            message = Concat(InnermostLocation(), ": in ", host.name, ": ", exception.what());
        }
        // Drops the arguments and whatever a failed Push left half built, so that the message has
        // room and is the value that lua_error raises.
        lua_settop(_lua, 0);
        lua_pushlstring(_lua, message.data(), message.size());
        return false;
    }

    void OpenSandbox() {
        const StackMark mark(_lua);
        luaL_requiref(_lua, "_G", luaopen_base, false);
        lua_newtable(_lua);
        // What is not copied here stays out of the script's reach. One effect is that there is no
        // pcall, so a script cannot catch the error that stops it for running too long.
        for (const char* name : kAllowedGlobals) {
            lua_getfield(_lua, -2, name);
            lua_setfield(_lua, -2, name);
        }
        lua_pushvalue(_lua, -1);
        lua_setfield(_lua, -2, "_G");
        // From here on the plain global calls work on the new table. The libraries, print and the
        // wrappers below must therefore come after this step, and "_G" must already be set, since
        // the charged functions include entries found through it.
        lua_rawseti(_lua, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
        for (const auto& [name, open] : kAllowedLibraries) {
            luaL_requiref(_lua, name, open, true);
        }
        lua_register(_lua, "print", &Print);
        for (const auto& [library, name, work] : kChargedFunctions) {
            lua_getglobal(_lua, library);
            lua_getfield(_lua, -1, name);
            lua_pushinteger(_lua, static_cast<lua_Integer>(work));
            lua_pushcclosure(_lua, &ChargeAndCall, 2);
            // Replaces the entry in the library's own table. Texts look up their methods in that
            // same string table, so s:rep(n) is charged like string.rep(s, n).
            lua_setfield(_lua, -2, name);
            lua_pop(_lua, 1);
        }
        // The table library leaves its unpack among the globals too, for older scripts: the same, and counted.
        lua_getglobal(_lua, "unpack");
        if (lua_isfunction(_lua, -1)) {
            lua_getglobal(_lua, "table");
            lua_getfield(_lua, -1, "unpack");
            lua_setglobal(_lua, "unpack");
        }
    }

    static int Print(lua_State* lua) {
        // Taken before the buffer is set up, because a long line makes the buffer use stack slots
        // of its own.
        const int count = lua_gettop(lua);
        luaL_Buffer line;
        luaL_buffinit(lua, &line);
        for (int i = 1; i <= count; ++i) {
            luaL_addstring(&line, i > 1 ? "\t" : "");
            luaL_tolstring(lua, i, nullptr);
            luaL_addvalue(&line);
        }
        luaL_pushresult(&line);
        // An exception from the console would otherwise unwind through Lua's frames; noexcept ends
        // the program instead. The lambda also keeps C++ temporaries away from the calls above,
        // which may jump.
        [&]() noexcept { Console::Info(lua_tostring(lua, -1)); }();
        return 0;
    }

    ScriptValue CallKept(int reference, const std::vector<ScriptValue>& arguments) {
        const StackMark mark(_lua);
        ReserveStack(static_cast<int>(arguments.size()));
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, reference);
        for (const ScriptValue& argument : arguments) {
            Push(argument);
        }
        CallProtected(static_cast<int>(arguments.size()));
        // Renewed after the run, since host functions called by the script have drawn on the same
        // counter.
        _valuesLeft = kMostValuesCopied;
        return Copy(lua_gettop(_lua), 0);
    }

    /// Calls what lies on the stack under its arguments, and leaves one result.
    void CallProtected(int argumentCount) {
        // Only the outermost call starts the budgets. A script that calls the host, which calls a
        // script again, goes on spending the first allowance, so such a round trip cannot extend
        // its time.
        if (_callDepth == 0) {
            _instructionsLeft = _limits.instructions;
            _deadline = std::chrono::steady_clock::now() + _limits.time;
            lua_sethook(_lua, &CountInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
        }
        // The place of the function, which the handler takes over. With the function at 3 and two
        // arguments at 4 and 5, the top is 5 and the handler goes to 3; the result then lies at 4,
        // and the caller's StackMark removes both.
        const int handler = lua_gettop(_lua) - argumentCount;
        lua_pushcfunction(_lua, &OnError);
        lua_insert(_lua, handler);

        const ScopedValue depth(_callDepth, _callDepth + 1);
        _isInScript = true;
        const int status = lua_pcall(_lua, argumentCount, 1, handler);
        _isInScript = false;
        if (status != LUA_OK) {
            const std::string message = lua_isstring(_lua, -1) ? lua_tostring(_lua, -1) : "an error without a message";
            // Only a runtime error whose text names a place is passed on as it is. Others, such as
            // running out of memory, get the innermost noted location in front.
            const bool hasPosition = status == LUA_ERRRUN && lua_isstring(_lua, -1) && NamesAPlace(message);
            throw ScriptRunError(hasPosition ? message : InnermostLocation() + ": " + message, _callStack);
        }
    }

    // Both this and CallStack are noexcept because they run inside the allocator and the message
    // handler, where no exception may leave.
    void NoteCallStack() noexcept { _callStack = CallStack(); }

    std::vector<ScriptRunError::Frame> CallStack() const noexcept override {
        std::vector<ScriptRunError::Frame> frames;
        lua_Debug frame;
        for (int level = 0; std::ssize(frames) < kMostFramesReported && lua_getstack(_lua, level, &frame); ++level) {
            // C functions have no current line and are skipped, so the front frame is the
            // innermost line of a script, even when a host or library function failed. Skipped
            // frames do not count towards the limit.
            if (lua_getinfo(_lua, "Sln", &frame) && frame.currentline > 0) {
                frames.push_back({frame.name ? frame.name : "?", Concat(frame.short_src, ":", frame.currentline)});
            }
        }
        return frames;
    }

    /// Whether a message begins with the place of one of the frames of the failed call, as Lua writes it: an error
    /// raised with level 0, or with a level beyond the script, has none.
    bool NamesAPlace(std::string_view message) const {
        for (const ScriptRunError::Frame& frame : _callStack) {
            const std::string_view location = frame.location;
            // Keeps the colon: for a frame at "main.lua:7" this is "main.lua:". The message
            // "main.lua:12: boom" then leaves "12: boom", where two digits and a colon follow, so
            // it names a place although the line differs from the frame's.
            const std::string_view file = location.substr(0, location.rfind(':') + 1);
            if (message.starts_with(file)) {
                const std::string_view rest = message.substr(file.size());
                const std::size_t digits = rest.find_first_not_of("0123456789");
                if (digits > 0 && digits != std::string_view::npos && rest[digits] == ':') {
                    return true;
                }
            }
        }
        return false;
    }

    std::string InnermostLocation() const { return _callStack.empty() ? "?" : _callStack.front().location; }

    // Lua does not check for room when values are pushed, so this must come before the pushes. The
    // added LUA_MINSTACK leaves space for the small steps in between.
    void ReserveStack(int slots) {
        if (!lua_checkstack(_lua, slots + LUA_MINSTACK)) {
            throw ScriptRuntimeException("stack overflow");
        }
    }

    // Follows a path of names from what the function can see. The first name is sought among its
    // upvalues and then among the globals; an unknown first name gives an empty list. A step
    // through something that is not a table gives nullopt, while a path that ends at nil gives an
    // empty list.
    std::optional<std::vector<Ref<ScriptFunction>>> ReachFrom(int reference,
                                                              const std::vector<std::optional<std::string>>& names) {
        const StackMark mark(_lua);
        if (names.empty() || !names.front()) {
            return std::vector<Ref<ScriptFunction>>();
        }
        ReserveStack(3);
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, reference);
        const int function = lua_gettop(_lua);
        bool isHeld = false;
        for (int index = 1; !isHeld; ++index) {
            const char* name = lua_getupvalue(_lua, function, index);
            if (!name) {
                break;
            }
            isHeld = *names.front() == name;
            if (!isHeld) {
                lua_pop(_lua, 1);
            }
        }
        if (!isHeld) {
            lua_rawgeti(_lua, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
            lua_pushlstring(_lua, names.front()->data(), names.front()->size());
            lua_rawget(_lua, -2);
        }
        // Raw reads, so that no metamethod runs. An index that only a run knows leaves the whole table.
        for (std::size_t at = 1; at < names.size(); ++at) {
            if (!lua_istable(_lua, -1)) {
                return std::nullopt;
            }
            // For the path handlers, unknown, run the walk ends at the table handlers, and all
            // functions within it are returned, not only those under run.
            if (!names[at]) {
                break;
            }
            lua_pushlstring(_lua, names[at]->data(), names[at]->size());
            lua_rawget(_lua, -2);
            // Removes the table just read, so that the value reached is alone on top for the next
            // step.
            lua_remove(_lua, -2);
        }
        std::vector<Ref<ScriptFunction>> found;
        std::set<const void*> held;
        AddHeld(lua_gettop(_lua), held, found);
        return found;
    }

    /// The function at the index, or every one that the table there holds, and its tables in turn. Walked from a
    /// queue of its own, since a script may nest its tables deeper than a recursion could follow.
    void AddHeld(int index, std::set<const void*>& held, std::vector<Ref<ScriptFunction>>& found) {
        WalkFrom(index, [&](int value, lua_Integer& last, int queue) {
            if (lua_isfunction(_lua, value)) {
                // The set holds functions and tables alike, so a table that contains itself is
                // entered once and the walk ends.
                if (held.insert(lua_topointer(_lua, value)).second) {
                    found.push_back(KeepFunction(value));
                }
                return;
            }
            if (!lua_istable(_lua, value) || !held.insert(lua_topointer(_lua, value)).second) {
                return;
            }
            lua_pushnil(_lua);
            while (lua_next(_lua, value) != 0) {
                // Takes the value off the stack and leaves the key, which is what lua_next needs
                // to go on.
                lua_rawseti(_lua, queue, ++last);
            }
        });
    }

    /// Through every table and function that the value at the index reaches, once each; what the table `besides`
    /// holds under the key is left out.
    void FindHeldAs(const std::string& key, int index, const void* besides, std::set<const void*>& seen,
                    std::set<const void*>& held, std::vector<Ref<ScriptFunction>>& found) {
        WalkFrom(index, [&](int value, lua_Integer& last, int queue) {
            const bool isTable = lua_istable(_lua, value);
            if ((!isTable && !lua_isfunction(_lua, value)) || !seen.insert(lua_topointer(_lua, value)).second) {
                return;
            }
            if (!isTable) {
                for (int at = 1; lua_getupvalue(_lua, value, at); ++at) {
                    lua_rawseti(_lua, queue, ++last);
                }
                return;
            }
            lua_pushnil(_lua);
            while (lua_next(_lua, value) != 0) {
                // The type is tested first because lua_tolstring would turn a number key into a
                // text in place, and lua_next would then lose its way.
                if (lua_type(_lua, -2) == LUA_TSTRING) {
                    std::size_t size = 0;
                    const char* name = lua_tolstring(_lua, -2, &size);
                    if (std::string_view(name, size) == key && lua_topointer(_lua, value) != besides) {
                        AddHeld(lua_gettop(_lua), held, found);
                    }
                }
                // Queued even when it was left out or collected above, since it may hold further
                // tables with the key.
                lua_rawseti(_lua, queue, ++last);
            }
        });
    }

    /// Visits the value at the index and then each value that the visit adds to the queue, in turn; the visit is
    /// handed the value's index, the queue's last position and the queue's index, and leaves the stack as it was.
    template <class Visit>
    void WalkFrom(int index, Visit visit) {
        ReserveStack(5);
        lua_createtable(_lua, 0, 0);
        const int queue = lua_gettop(_lua);
        lua_pushvalue(_lua, index);
        lua_rawseti(_lua, queue, 1);
        for (lua_Integer next = 1, last = 1; next <= last; ++next) {
            lua_rawgeti(_lua, queue, next);
            lua_pushnil(_lua);
            // Clears the position just taken, so the queue does not keep holding what has been
            // visited; the value itself is still on the stack.
            lua_rawseti(_lua, queue, next);
            visit(lua_gettop(_lua), last, queue);
            lua_pop(_lua, 1);
        }
        lua_pop(_lua, 1);
    }

    std::vector<std::string> HeldNamesOf(int reference) {
        const StackMark mark(_lua);
        ReserveStack(2);
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, reference);
        const int function = lua_gettop(_lua);
        std::vector<std::string> names;
        for (int index = 1; const char* name = lua_getupvalue(_lua, function, index); ++index) {
            names.emplace_back(name);
            lua_pop(_lua, 1);
        }
        return names;
    }

    // The numbers cannot be compared directly, since KeepFunction makes a new reference each time
    // and one function may lie under several.
    bool AreSame(int reference, int other) {
        const StackMark mark(_lua);
        ReserveStack(2);
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, reference);
        lua_rawgeti(_lua, LUA_REGISTRYINDEX, other);
        return lua_rawequal(_lua, -1, -2) != 0;
    }

    // Both lua_getinfo with ">" and luaL_ref take the function off the stack, so it is pushed anew
    // for each. The stack ends as it began, which is why a relative index such as -1 works too.
    Ref<ScriptFunction> KeepFunction(int index) {
        const void* identity = lua_topointer(_lua, index);
        lua_Debug info;
        lua_pushvalue(_lua, index);
        lua_getinfo(_lua, ">S", &info);
        lua_pushvalue(_lua, index);
        const int reference = luaL_ref(_lua, LUA_REGISTRYINDEX);
        return Make<LuaFunction>(Self(this), reference, identity,
                                 ScriptSource{info.short_src, info.linedefined, info.lastlinedefined});
    }

    ScriptValue Copy(int index, int depth) {
        const bool isText = lua_type(_lua, index) == LUA_TSTRING;
        // A text also pays for its length. If a ScriptValue took 40 bytes, a text of 4000 bytes
        // would cost 101.
        SpendValues(1 + (isText ? lua_rawlen(_lua, index) / sizeof(ScriptValue) : 0));
        switch (lua_type(_lua, index)) {
            case LUA_TBOOLEAN:
                return ScriptValue(lua_toboolean(_lua, index) != 0);
            case LUA_TNUMBER:
                return ScriptValue(lua_tonumber(_lua, index));
            case LUA_TSTRING:
                return ScriptValue(std::string(lua_tostring(_lua, index), lua_rawlen(_lua, index)));
            case LUA_TTABLE:
                return ScriptValue(CopyTable(index, depth + 1));
            case LUA_TFUNCTION:
                return ScriptValue(ScriptValue::Variant(std::in_place_type<Ref<ScriptFunction>>, KeepFunction(index)));
            case LUA_TLIGHTUSERDATA:
                // The address is valid because PushObject keeps each object that it has pushed in
                // _hostObjects.
                return Self(static_cast<Object*>(lua_touserdata(_lua, index)));
            default:
                return {};
        }
    }

    std::shared_ptr<const ScriptTable> CopyTable(int index, int depth) {
        // The outermost table has depth 1, so 32 tables within one another pass and the next
        // throws. A table that holds itself is caught in the same way, as no visited set is kept
        // here.
        if (depth > kDeepestTable) {
            throw ScriptRuntimeException("a table is nested too deeply, or holds itself");
        }
        ReserveStack(2);
        auto table = std::make_shared<ScriptTable>();
        for (lua_pushnil(_lua); lua_next(_lua, index); lua_pop(_lua, 1)) {
            ScriptValue value = Copy(lua_gettop(_lua), depth);
            if (lua_type(_lua, -2) == LUA_TSTRING) {
                // The key goes through Copy as well, so long keys are charged like other texts.
                table->fields[Copy(lua_gettop(_lua) - 1, depth).AsText()] = std::move(value);
            } else if (const double key = lua_tonumber(_lua, -2); key >= 1 && key == std::floor(key)) {
                // A key of 3 in an empty list makes three items, the first two empty, and pays for
                // all three. A huge key is cut to 200,001, which is more than can be left, so
                // SpendValues throws before the list grows, and the conversion to an integer
                // cannot overflow.
                const auto position = static_cast<std::size_t>(std::min<double>(key, kMostValuesCopied + 1));
                if (position > table->items.size()) {
                    SpendValues(position - table->items.size());
                    table->items.resize(position);
                }
                table->items[position - 1] = std::move(value);
            }
        }
        return table;
    }

    /// Copies lie outside the memory limit, and a table may hold the same large one many times.
    void SpendValues(std::size_t count) {
        // Compared before subtracting, since the counter is unsigned and would wrap round.
        if (count > _valuesLeft) {
            throw ScriptRuntimeException("a value is too large to pass");
        }
        _valuesLeft -= count;
    }

    void Push(const ScriptValue& value) {
        const ScriptValue::Variant& held = value.variant();
        if (const auto* flag = std::get_if<bool>(&held)) {
            lua_pushboolean(_lua, *flag);
        } else if (const auto* number = std::get_if<double>(&held)) {
            lua_pushnumber(_lua, *number);
        } else if (const auto* text = std::get_if<std::string>(&held)) {
            lua_pushlstring(_lua, text->data(), text->size());
        } else if (const auto* object = std::get_if<Ref<Object>>(&held); object && *object) {
            // A null reference to an object fails this test and goes on to the next branch, where
            // it becomes nil like an empty value.
            PushObject(*object);
        } else if (object || value.isNil()) {
            lua_pushnil(_lua);
        } else if (std::holds_alternative<std::shared_ptr<const ScriptTable>>(held)) {
            PushTable(value.AsTable());
        } else {
            throw NotImplementedException("Functions do not go back into a script");
        }
    }

    void PushTable(const ScriptTable& table) {
        // One slot for the table and one for the item being added. Each nested table stays on the
        // stack while its items are pushed, so each level asks again.
        if (!lua_checkstack(_lua, 2)) {
            throw ScriptRuntimeException("a value is too large to pass");
        }
        lua_createtable(_lua, static_cast<int>(table.items.size()), static_cast<int>(table.fields.size()));
        int position = 0;
        for (const ScriptValue& item : table.items) {
            Push(item);
            lua_rawseti(_lua, -2, ++position);
        }
        for (const auto& [key, field] : table.fields) {
            Push(field);
            lua_setfield(_lua, -2, key.c_str());
        }
    }

    /// An object that a script has seen is kept for as long as the interpreter, so the script needs only its address.
    void PushObject(const Ref<Object>& object) {
        // Counts pushes, not distinct objects: an object passed twice takes two places.
        if (_hostObjects.size() >= kMostValuesCopied) {
            throw ScriptRuntimeException("the script makes too many objects");
        }
        _hostObjects.push_back(object);
        const Ref<ScriptModule> module = TryAs<ScriptModule>(object);
        if (!module) {
            lua_pushlightuserdata(_lua, object.get());
            return;
        }
        // A module goes in as a new table of its operations, not as an address. Each operation
        // remembers that table's address, which is how TryCallHost recognises a call with a colon.
        lua_newtable(_lua);
        for (const auto& [name, operation] : module->Operations()) {
            PushHostFunction({name, operation, lua_topointer(_lua, -1)});
            lua_setfield(_lua, -2, name.c_str());
        }
    }

    void PushHostFunction(NamedHostFunction host) {
        // The present size is the position that the new entry is about to take: with three
        // functions stored, the closure gets 3 and the entry lands at 3. Entries are never
        // removed, so the number stays right.
        lua_pushinteger(_lua, std::ssize(_hostFunctions));
        lua_pushcclosure(_lua, &Trampoline, 1);
        _hostFunctions.push_back(std::move(host));
    }

    ScriptLimits _limits;
    std::size_t _bytes = 0;
    // Goes below zero when library work or written bytes overshoot, which the next check takes as
    // the end of the run.
    std::int64_t _instructionsLeft = 0;
    std::chrono::steady_clock::time_point _deadline;
    std::size_t _valuesLeft = 0;
    int _callDepth = 0;
    // True only while Lua itself is on top. Allocate enforces the memory limit and charges bytes
    // only then.
    bool _isInScript = false;
    std::vector<ScriptRunError::Frame> _callStack;
    /// A deque, since one may be added while another runs.
    std::deque<NamedHostFunction> _hostFunctions;
    std::vector<Ref<Object>> _hostObjects;
    /// Last, because making it already allocates through the members above.
    lua_State* _lua;
};

}  // namespace

Ref<ScriptInterpreter> ScriptInterpreter::Create(ScriptLimits limits) {
    return Make<LuaInterpreter>(limits);
}

}  // namespace platform
