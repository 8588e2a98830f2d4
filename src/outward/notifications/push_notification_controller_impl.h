// The notification controller. It also follows the system's permission at each return to the foreground, and has the
// returning reminders rebuilt while the game runs, since they count from the moment of their scheduling.
#pragma once

#include "app/engine/application_state_manager.h"
#include "outward/notifications/push_notification_controller.h"

namespace platform {
class INotifications;
}

namespace calverin {

class IApplication;
class IInvestigationController;
class IOptionsController;
class IPlayerController;
class IPushNotificationProvider;
class ISettingsController;
class ITimeManager;
class ClockMoveWatch;
class IGameClock;
class ITimer;
class ITimerFactory;

// Decides between scheduling and holding back, while the provider decides what notifications there
// are. The two call each other: the controller asks for a rebuild, and the results come back
// through `ScheduleNotificationIfEnabled`.
class PushNotificationController final : public Controller,
                                         public IPushNotificationController,
                                         public IApplicationStateHandler {
public:
    // References only: the controller owns none of these, and they have to outlive it, as they are
    // used up to its disposal.
    struct Collaborators {
        INotifications& service;
        IOptionsController& optionsController;
        IInvestigationController& investigationController;
        IPlayerController& playerController;
        ISettingsController& settingsController;
        IApplicationStateManager& stateManager;
        ITimerFactory& timerFactory;
        ITimeManager& timeManager;
        IGameClock& clock;
        IApplication& application;
        IPushNotificationProvider& provider;
    };

    void Setup(const Collaborators& collaborators);

    bool IsNotificationsOn() const override;
    bool IsNotificationsAllowed() const override;

    void ScheduleNotificationIfEnabled(const PushNotification& pushNotification) override;
    void CancelScheduledNotification(int notificationId) override;
    void CancelAllScheduledNotifications() override;

    Ref<ITask> CreatePushNotificationInitialize() override;
    Ref<ITask> CreatePushNotificationSetup(Ref<IPlayerSettings> playerSettings, bool silentMode) override;
    Ref<ITask> CreatePushNotificationOfferEnable(Ref<IPlayerSettings> playerSettings) override;
    Ref<ITask> CreatePushNotificationSetEnabled(bool enabled) override;
    Ref<ITask> CreatePushNotificationSystemSettings() override;
    Ref<ITask> CreatePushNotificationSchedule(PushNotification notification, int timeSeconds) override;
    Ref<ITask> CreatePushNotificationCancelOne(int notificationId) override;
    Ref<ITask> CreatePushNotificationHideOne(int notificationId) override;
    Ref<ITask> CreatePushNotificationCancelAll() override;
    Ref<ITask> CreatePushNotificationHideAll() override;

private:
    LogSection defaultLogSection() const override { return LogSection::Push; }

    const Collaborators& with() const;
    Ref<IPlayerSettings> playerSettings() const;
    Ref<ITask> CreateServiceCall(Action call) const;

    void OnNotificationInitialized();
    void OnToggleNotificationEnabled(bool enabled);
    void OnApplicationBackground() override {}
    void OnApplicationForeground() override;

    // Does not look at the store or the player's switch; callers have done so. The task it runs
    // still checks the service and the permission.
    void Schedule(const PushNotification& notification);
    // Touches only what is held back, not what the device has already been given.
    void RemoveOutdatedNotifications();
    void OnApplicationChanged(IBindableModel& application, const PropertyChangedEventArgs& change);
    // The one way in for every rebuild of the reminders, whether from a timer, a handler or the
    // clock watch, so the timer and the watch are always renewed together.
    void UpdateReturningNotifications();
    void CancelNotifyTimer();
    void WatchClockMoves();
    void StopWatchingClockMoves();
    void DoManagedDispose() override;

    // Empty until `Setup`; read through `with()`, which checks for that.
    std::optional<Collaborators> _with;
    // The held-back notifications by id, so a newer one replaces an older one of the same event.
    // One that goes to the device is taken out, and the whole store is emptied at a switching on.
    std::map<int, PushNotification> _storedNotifications;
    // Runs until the next rebuild of the reminders; null before the first and after disposal.
    Ref<ITimer> _notifyTimer;
    /// From the last setting of the reminders.
    Ref<ClockMoveWatch> _clockMoveWatch;
    // Set at the first initialisation and cleared at disposal, it pairs the adding of handlers
    // with their removal.
    bool _isNotificationInitialized = false;
};

}  // namespace calverin
