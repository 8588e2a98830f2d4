// How windows and popups ask for the dark cover over the location screen.
#pragma once

#include <string_view>

#include "core/holder.h"
#include "ui/framework/covers/cover_mode.h"

namespace calverin {

/// The cover shows the mode of the newest state. While there is any state, the location takes no input.
class IUICoverSwitcher : public virtual Object {
public:
    /// Throws for `None`, and for a key that has a state already.
    virtual void AddCoverState(const HoldKey& key, CoverMode coverMode, std::string_view reason) = 0;
    virtual void RemoveCoverState(const HoldKey& key, std::string_view reason) = 0;
};

}  // namespace calverin
