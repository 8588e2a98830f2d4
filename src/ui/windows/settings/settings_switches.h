// What the settings window switches outside the game: the local notifications and the account on the social network.
#pragma once

#include "core/models/model.h"
#include "core/tasks/task.h"
#include "ui/animation/preloaders/launch_screen_login.h"

namespace calverin {

/// Implemented by the owner of the local notifications.
class INotificationSwitch : public virtual Object {
public:
    /// The service's switch.
    virtual bool IsNotificationsOn() const = 0;
    /// The system's permission.
    virtual bool IsNotificationsAllowed() const = 0;
    /// Its data is the switch as it ends up. Switching on without the permission waits for the player to come back
    /// from the system's settings.
    virtual Ref<ITask> CreatePushNotificationSetEnabled(bool enabled) = 0;
};

/// Implemented by the owner of the social login.
class ISocialLoginSwitch : public virtual ILaunchScreenLogin {
public:
    /// Announces every change of the account, and so of `isLoggedIn`.
    virtual Ref<IBindableModel> account() const = 0;
    /// Throws before the login has been initialised.
    virtual Ref<ITask> CreateLogOut() = 0;
};

}  // namespace calverin
