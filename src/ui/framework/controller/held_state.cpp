/*
 * Turns counted holds into changes of state: taking one returns true only for the first, releasing
 * one only for the last. If A and B both hold a state, A's release returns false and B's then
 * returns true.
 */
#include "ui/framework/controller/held_state.h"

#include "support/log/log_util.h"

namespace calverin {
namespace {

void CheckAndTraceHold(const HoldKey& owner, std::string_view reason, std::string_view caller, std::string_view verb) {
    Require(owner, "owner");
    LogUtil::Trace(LogSection::UI, "UIController - ", caller, verb, RequireNotEmpty(reason, "reason"));
}

}  // namespace

bool HeldStates::EnableWithCapture(const HoldKey& state, const HoldKey& owner, std::string_view reason,
                                   std::string_view caller) {
    CheckAndTraceHold(owner, reason, caller, " - EnableWithCapture: ");
    const bool wasHeld = IsHeld(state);
    _holder.Capture(state, owner);
    return !wasHeld;
}

bool HeldStates::DisableWithCapture(const HoldKey& state, const HoldKey& owner, std::string_view reason,
                                    bool ignoreCount, std::string_view caller) {
    CheckAndTraceHold(owner, reason, caller, " - DisableWithCapture: ");
    // Without this exit, releasing a state that nobody holds would end in true, as if it had just
    // changed.
    if (!_holder.IsCaptured(state, owner)) {
        return false;
    }
    _holder.Release(state, owner, ignoreCount);
    return !IsHeld(state);
}

}  // namespace calverin
