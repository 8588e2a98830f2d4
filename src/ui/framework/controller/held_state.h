// A state that lasts for as long as any owner holds it.
#pragma once

#include <string_view>

#include "core/holder.h"

namespace calverin {

/// Both operations refuse an absent owner and an empty reason, and tell whether they changed the state.
class HeldStates {
public:
    bool EnableWithCapture(const HoldKey& state, const HoldKey& owner, std::string_view reason,
                           std::string_view caller = __builtin_FUNCTION());
    bool DisableWithCapture(const HoldKey& state, const HoldKey& owner, std::string_view reason, bool ignoreCount,
                            std::string_view caller = __builtin_FUNCTION());

    bool IsHeld(const HoldKey& state) const { return _holder.IsCaptured(state); }
    bool IsHeldBy(const HoldKey& state, const HoldKey& owner) const { return _holder.IsCaptured(state, owner); }
    bool IsEmpty() const { return _holder.IsEmpty(); }
    void Clear() { _holder.Dispose(); }

private:
    HolderByOwner _holder;
};

}  // namespace calverin
