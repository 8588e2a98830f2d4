// The local notifications that tell the player that a timed action is done, as the investigation asks for them.
#pragma once

#include "base/object.h"

namespace calverin {

/// Implemented by whoever schedules the game's local notifications.
class IActionTimerNotifications : public virtual Object {
public:
    /// Schedules, moves or cancels them to suit the running timers of the current investigation.
    virtual void SetupActionTimerNotifications() = 0;
};

}  // namespace calverin
