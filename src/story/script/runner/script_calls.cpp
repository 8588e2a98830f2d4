/*
 * Holds a constant table of the script calls and looks them up by name. `EmbeddedScriptApiInvoker`
 * requires an entry for each global it binds, then walks the table to see that none was left out.
 * A new call therefore needs both an entry here and a binding in `BindGlobals`, or binding throws.
 */
#include "story/script/runner/script_calls.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/format.h"

namespace calverin {
namespace {

using enum ScriptCallBreak;

// The flag follows the object if there is one: `SetInteractive` has the object at 0 and the flag
// at 1, while `SetAllInteractive` has its flag at 0. False switches interaction off.
constexpr ScriptStateSwitch Interaction(std::optional<int> object) {
    return {.state = "interactive", .objectArgument = object, .flagArgument = object ? 1 : 0, .offFlag = false};
}

constexpr ScriptStateSwitch Shown() {
    return {.state = "active", .objectArgument = 0, .flagArgument = 1, .offFlag = false};
}

// The flag works the other way round from the two above: passing true to `SetLock` switches the
// state off.
constexpr ScriptStateSwitch Lock(std::string_view state) {
    return {.state = state, .objectArgument = 0, .flagArgument = 1, .offFlag = true};
}

// What breaks a tap is what the steps do as they begin: a delay and a fade take the location's input for their time,
// a change of location for the change, and a dialog waits for the player. A caption over the location takes neither
// the input nor the screen, and plays to its end.
const ScriptCallInfo kCalls[] = {
    {.name = "Walk"},
    {.name = "SetTo"},
    {.name = "StartDialog", .breaks = Waits},
    {.name = "EndDialog"},
    {.name = "SetupAnim"},
    {.name = "Say"},
    {.name = "SetActive", .switches = Shown()},
    {.name = "Delay", .breaks = SwitchesInputOff},
    {.name = "Play"},
    {.name = "SetEnd"},
    {.name = "SetupLocation", .composes = true},
    {.name = "ChangeLocation", .breaks = SwitchesInputOff},
    {.name = "MoveCamera"},
    {.name = "CameraTo"},
    {.name = "InvestigationCompleted"},
    {.name = "Parallel", .composes = true},
    {.name = "Sequence", .composes = true},
    {.name = "ShowChapterTitle"},
    {.name = "ShowInputNameWindow", .breaks = OpensWindow},
    {.name = "ActionCompleted"},
    {.name = "PlayLevel", .breaks = PlaysLevel},
    {.name = "ShowLocationCaption"},
    {.name = "ZoomCamera"},
    {.name = "MoveTo"},
    {.name = "ApplyAnim"},
    {.name = "ResetAnim"},
    {.name = "SetPlayerCharacter"},
    {.name = "OfferEnableNotifications", .breaks = OpensWindow},
    {.name = "FadeIn", .breaks = SwitchesInputOff},
    {.name = "FadeOut", .breaks = SwitchesInputOff},
    {.name = "Speech"},
    {.name = "SetInteractive", .switches = Interaction(0)},
    {.name = "SetAllInteractive", .switches = Interaction(std::nullopt)},
    {.name = "SetLock", .switches = Lock("lock")},
    {.name = "SetState"},
    {.name = "ShowAnimatedEmotion"},
    {.name = "WalkToObject"},
    {.name = "ShakeCamera"},
    {.name = "Customize", .breaks = OpensWindow},
    {.name = "CleanCustomize"},
    {.name = "SetCustomizableLock", .switches = Lock("customizable lock")},
    {.name = "CustomizableStatePlay"},
    {.name = "TmpAction"},
};

}  // namespace

// The span views a static array, so it stays valid and may be kept.
std::span<const ScriptCallInfo> ScriptCalls() {
    return kCalls;
}

const ScriptCallInfo* FindScriptCall(std::string_view name) {
    // Compares whole names with regard to case, so `walk` does not find `Walk`. The first match
    // wins, so names must be unique.
    const auto found = std::find_if(std::begin(kCalls), std::end(kCalls),
                                    [&](const ScriptCallInfo& call) { return call.name == name; });
    return found == std::end(kCalls) ? nullptr : &*found;
}

// For callers to whom an unknown name is an error; `FindScriptCall` lets the caller decide. The
// reference points into the static table and does not expire.
const ScriptCallInfo& RequireScriptCall(std::string_view name) {
    const ScriptCallInfo* call = FindScriptCall(name);
    if (!call) {
        throw InvalidOperationException(Concat("The script call ", name, " is not in the catalogue of script calls"));
    }
    return *call;
}

}  // namespace calverin
