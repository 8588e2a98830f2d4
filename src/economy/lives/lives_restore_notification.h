// The local notification that tells the player that the lives are full again, as the lives controller asks for it.
#pragma once

#include "base/object.h"

namespace calverin {

/// Implemented by whoever schedules the game's local notifications.
class ILivesRestoreNotification : public virtual Object {
public:
    /// Schedules, moves or cancels the notification to suit the lives as they are now.
    virtual void SetupLivesRestoreNotification() = 0;
};

}  // namespace calverin
