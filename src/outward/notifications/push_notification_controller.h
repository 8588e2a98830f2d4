// The game's local notifications: what is scheduled, and whether the player and the system allow them.
#pragma once

#include <map>
#include <string>

#include "core/feature/controller.h"

namespace calverin {

class IPlayerSettings;
class IPushNotification;

class IPushNotificationController : public virtual IController {
public:
    /// The service's switch.
    virtual bool IsNotificationsOn() const = 0;
    /// The system's permission.
    virtual bool IsNotificationsAllowed() const = 0;

    virtual void ScheduleNotificationIfEnabled(Ref<IPushNotification> pushNotification) = 0;
    virtual void CancelScheduledNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;

    virtual Ref<ITask> CreatePushNotificationInitialize(bool willHandleReceivedNotifications, int startId,
                                                        bool incrementalId) = 0;
    virtual Ref<ITask> CreatePushNotificationSetup(Ref<IPlayerSettings> playerSettings, bool silentMode) = 0;
    virtual Ref<ITask> CreatePushNotificationOfferEnable(Ref<IPlayerSettings> playerSettings) = 0;
    virtual Ref<ITask> CreatePushNotificationSchedule(std::string title, std::string text, int notificationId,
                                                      int timeSeconds, std::map<std::string, std::string> userData,
                                                      int badgeNumber, std::string notificationProfile) = 0;
    virtual Ref<ITask> CreatePushNotificationCancelOne(int notificationId) = 0;
    virtual Ref<ITask> CreatePushNotificationHideOne(int notificationId) = 0;
    virtual Ref<ITask> CreatePushNotificationCancelAll() = 0;
    virtual Ref<ITask> CreatePushNotificationHideAll() = 0;
    /// Its data is a `bool`.
    virtual Ref<ITask> CreatePushNotificationSetEnabled(bool enabled) = 0;
    virtual Ref<ITask> CreatePushNotificationSystemSettings() = 0;

    /// For the initialising task, when the service is ready.
    virtual void OnNotificationInitialized() = 0;
};

}  // namespace calverin
