// The calls that a story script can make, by name, with what each does beyond adding its step: whether it runs the
// function it is given at once, what begins as its step does that ends the action of a tapped object running it, and
// which state of the scene it switches. The runtime binds a global for each of them and for no other; the content check
// judges a script by what is written here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace calverin {

/// What begins with the call's step and interrupts the action of a tapped object that runs it (the action is cut short
/// as the location becomes busy or its input goes off).
enum class ScriptCallBreak {
    None,
    /// It waits, for a time or for the player, so another tap may cut it short.
    Waits,
    /// It opens a window.
    OpensWindow,
    /// It leaves the location for a level.
    PlaysLevel,
    /// It switches the location's input off while it plays.
    SwitchesInputOff,
};

/// A state of the scene that the call switches, of the object that an argument names or, without one, of all.
struct ScriptStateSwitch {
    std::string_view state;
    /// The argument that names the object; none for all objects.
    std::optional<int> objectArgument;
    int flagArgument = 0;
    /// The flag that switches the state off: false for interaction, true for a lock.
    bool offFlag = false;
};

struct ScriptCallInfo {
    std::string_view name;
    /// Runs the function that it is given at once, and its calls make the steps.
    bool composes = false;
    ScriptCallBreak breaks = ScriptCallBreak::None;
    std::optional<ScriptStateSwitch> switches;
};

/// Every call, in the order in which the runtime binds them.
std::span<const ScriptCallInfo> ScriptCalls();

/// Null for a name that no script can call.
const ScriptCallInfo* FindScriptCall(std::string_view name);

/// Throws an invalid operation for a name that is not in the catalogue.
const ScriptCallInfo& RequireScriptCall(std::string_view name);

}  // namespace calverin
