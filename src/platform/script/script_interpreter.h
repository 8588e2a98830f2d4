// A Lua 5.2 sandbox. Scripts get the table, string, math and bit32 libraries and a few basic functions: no files, no
// loading of code, no metatables and no protected calls. A script that runs or grows without end gets an error.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/script/script_value.h"

namespace platform {

struct ScriptLimits {
    /// For each call from outside, with everything that it calls.
    std::int64_t instructions = 20'000'000;
    std::size_t bytes = 64 << 20;
    /// For each call from outside, as well: a few instructions can still move many values within the interpreter.
    std::chrono::milliseconds time{5000};
};

class ScriptInterpreter : public virtual Object {
public:
    static Ref<ScriptInterpreter> Create(ScriptLimits limits = {});

    virtual void SetGlobal(const std::string& name, HostFunction function) = 0;

    /// Empty unless the global is a function.
    virtual Ref<ScriptFunction> FindFunction(const std::string& name) = 0;

    /// Every function that a table of the scripts holds under that key, or that a table held there holds in turn: the
    /// tables that the globals reach, and the functions' own values. Without `byGlobals`, what the globals themselves
    /// hold under the key is left out, though not where another table holds it there too. Nothing of the script runs.
    virtual std::vector<Ref<ScriptFunction>> FunctionsHeldAs(const std::string& key, bool byGlobals) = 0;

    /// Runs source text, never compiled code. `fileName` goes into the messages of errors.
    /// Throws `ScriptSyntaxException` or `ScriptRunError`.
    virtual void Run(std::string_view source, std::string_view fileName) = 0;

    /// Frees the values that nothing holds any more and answers the bytes that the others take, as counted against
    /// `ScriptLimits::bytes`. A host function may call it too.
    virtual std::size_t CollectGarbage() = 0;

    /// While a host function runs: the frames of the script that have called it, innermost first, as far as
    /// `ScriptRunError` reports them.
    virtual std::vector<ScriptRunError::Frame> CallStack() const noexcept = 0;
};

/// A host object with operations, which a script may call as `object.Name(...)` or as `object:Name(...)`.
class ScriptModule : public virtual Object {
public:
    virtual std::map<std::string, HostFunction> Operations() = 0;
};

}  // namespace platform
