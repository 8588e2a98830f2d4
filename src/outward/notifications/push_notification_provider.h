// Decides which local notifications are scheduled. Each call replaces those of its kind by what the game's state asks.
#pragma once

#include "core/disposable.h"
#include "economy/lives/lives_restore_notification.h"
#include "story/investigation/action_timer_notifications.h"

namespace calverin {

class IPushNotificationProvider : public virtual IDisposable,
                                  public virtual ILivesRestoreNotification,
                                  public virtual IActionTimerNotifications {
public:
    // `SetupLivesRestoreNotification` and `SetupActionTimerNotifications` come with the lives and the investigation,
    // which call them.
    virtual void SetupReturningNotifications() = 0;
    virtual void InitNotifications() = 0;
    /// Gives the controller every notification that it wants once more, though none has changed: the phone shows each
    /// by its own clock, which has moved against the game's.
    virtual void ScheduleAllAgain() = 0;
};

}  // namespace calverin
