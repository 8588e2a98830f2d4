// Decides which local notifications are scheduled. Each call replaces those of its kind by what the game's state asks.
#pragma once

#include "core/disposable.h"

namespace calverin {

class IPushNotificationProvider : public virtual IDisposable {
public:
    virtual void SetupLivesRestoreNotification() = 0;
    virtual void SetupReturningNotifications() = 0;
    virtual void SetupActionTimerNotifications() = 0;
    virtual void InitNotifications() = 0;
};

}  // namespace calverin
