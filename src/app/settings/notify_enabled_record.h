// Whether the current player wants notifications, and the record that keeps it.
#pragma once

#include "base/object.h"
#include "core/result.h"

namespace calverin {

/// Implemented by whoever holds the current player.
class INotifyEnabledRecord : public virtual Object {
public:
    /// Asks the game service to store the switch; once it has, the current player's settings take the stored value.
    /// A refusal changes nothing.
    virtual void SaveNotifyEnabled(bool value, DidComplete onComplete) = 0;
};

}  // namespace calverin
