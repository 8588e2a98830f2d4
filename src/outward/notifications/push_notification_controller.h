// The owner of the game's local notifications. One reaches the device only while three switches are on: the player's,
// the system's permission and the service's own. Until then it is held back.
#pragma once

#include "core/feature/controller.h"
#include "outward/notifications/push_notification.h"
#include "story/script/api/notifications_offer.h"
#include "ui/windows/settings/settings_switches.h"

namespace calverin {

class IPlayerSettings;

struct PushNotificationErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.PushNotification";
    enum {
        UNKNOWN,
        INITIALIZE_FAILED,
        INITIALIZATION_IS_REQUIRED,
        NOTIFICATIONS_DISABLED,
        NOTIFICATIONS_DISALLOWED,
        NOTIFICATIONS_SETUP_FAILED,
        SHOW_ENABLE_NOTIFICATION_WINDOW_FAILED,
        SETUP_SILENT_FAILED,
    };
};

class IPushNotificationController : public virtual IController,
                                    public virtual INotificationsOffer,
                                    public virtual INotificationSwitch {
public:
    // `IsNotificationsOn`, `IsNotificationsAllowed` and `CreatePushNotificationSetEnabled` come with the settings
    // window, which switches the notifications.

    /// Throws for a notification whose time has passed.
    virtual void ScheduleNotificationIfEnabled(const PushNotification& pushNotification) = 0;
    virtual void CancelScheduledNotification(int notificationId) = 0;
    /// Leaves those that are held back.
    virtual void CancelAllScheduledNotifications() = 0;

    virtual Ref<ITask> CreatePushNotificationInitialize() = 0;

    /// Brings the service in line with the player's switch. Where the permission is missing, it turns the player's
    /// switch off and offers the window; or, in silent mode, fails with `SETUP_SILENT_FAILED`.
    virtual Ref<ITask> CreatePushNotificationSetup(Ref<IPlayerSettings> playerSettings, bool silentMode) = 0;
    // `CreatePushNotificationOfferEnable` comes with the offer that a chapter script makes.

    virtual Ref<ITask> CreatePushNotificationSystemSettings() = 0;

    virtual Ref<ITask> CreatePushNotificationSchedule(PushNotification notification, int timeSeconds) = 0;
    virtual Ref<ITask> CreatePushNotificationCancelOne(int notificationId) = 0;
    virtual Ref<ITask> CreatePushNotificationHideOne(int notificationId) = 0;
    virtual Ref<ITask> CreatePushNotificationCancelAll() = 0;
    virtual Ref<ITask> CreatePushNotificationHideAll() = 0;
};

}  // namespace calverin
