/*
 * Takes notifications from the provider and either hands them to the device as a delay in seconds
 * or keeps them, by id, until notifications are switched on. Initialising the service for the
 * first time connects the controller to the application, the investigations and the provider. From
 * then on the reminders are rebuilt by a timer that starts itself anew, by changes in the
 * investigation or the run type, and by a jump of the device's clock. `Setup` has to come before
 * everything else, since the collaborators are reached through a check for it.
 */
#include "outward/notifications/push_notification_controller_impl.h"

#include "app/model/application.h"
#include "app/options/options.h"
#include "app/options/options_controller.h"
#include "app/time/clock_move_watch.h"
#include "app/time/time_controller.h"
#include "app/time/time_manager.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "outward/notifications/notification_tasks.h"
#include "outward/notifications/push_notification_provider.h"
#include "platform/services/notifications.h"
#include "story/investigation/investigation_controller.h"

namespace calverin {

void PushNotificationController::Setup(const Collaborators& collaborators) {
    SetupComplete();
    _with.emplace(collaborators);
}

bool PushNotificationController::IsNotificationsOn() const {
    return with().service.isEnabled();
}

bool PushNotificationController::IsNotificationsAllowed() const {
    return with().service.isAllowed();
}

// A notification due exactly now counts as expired and throws. Without a current player there are
// no settings, and the notification is held back as if the switch were off.
void PushNotificationController::ScheduleNotificationIfEnabled(const PushNotification& pushNotification) {
    if (const DateTime now = with().timeManager.currentTime(); pushNotification.timeShow <= now) {
        throw ArgumentException(Concat("Notification is expired. Notification time = ", pushNotification.timeShow,
                                       ", current time = ", now));
    }
    const Ref<IPlayerSettings> settings = playerSettings();
    // The service is asked about its permission and switch only once it is known to be
    // initialised.
    if (settings && settings->notifyEnabled() && with().service.isInitialized() && IsNotificationsAllowed() &&
        IsNotificationsOn()) {
        // An older copy under the same id has to go, or the next switching on would schedule it
        // over this one.
        _storedNotifications.erase(pushNotification.id);
        Schedule(pushNotification);
    } else {
        _storedNotifications[pushNotification.id] = pushNotification;
    }
}

// The notification may be held back here or be with the device, so both are cleared. Before the
// service is initialised only the store is touched.
void PushNotificationController::CancelScheduledNotification(int notificationId) {
    if (_storedNotifications.erase(notificationId) > 0) {
        Trace("Remove from storage <", notificationId, ">");
    }
    if (with().service.isInitialized()) {
        Trace("Cancel ", notificationId);
        ExecuteTask(CreatePushNotificationCancelOne(notificationId));
    }
}

void PushNotificationController::CancelAllScheduledNotifications() {
    if (with().service.isInitialized()) {
        Trace("Cancel all notifications");
        with().service.CancelAll();
    }
}

Ref<ITask> PushNotificationController::CreatePushNotificationInitialize() {
    return Make<PushNotificationInitializeTask>(with().service,
                                                Bind<&PushNotificationController::OnNotificationInitialized>(this));
}

Ref<ITask> PushNotificationController::CreatePushNotificationSetup(Ref<IPlayerSettings> playerSettings,
                                                                   bool silentMode) {
    return Make<PushNotificationSetupTask>(*this, with().settingsController, std::move(playerSettings), silentMode);
}

Ref<ITask> PushNotificationController::CreatePushNotificationOfferEnable(Ref<IPlayerSettings> playerSettings) {
    return Make<PushNotificationOfferEnableTask>(with().settingsController, std::move(playerSettings));
}

Ref<ITask> PushNotificationController::CreatePushNotificationSetEnabled(bool enabled) {
    return Make<PushNotificationSetEnabledTask>(with().service, with().stateManager, enabled,
                                                Bind<&PushNotificationController::OnToggleNotificationEnabled>(this));
}

Ref<ITask> PushNotificationController::CreatePushNotificationSystemSettings() {
    return CreateServiceCall([&service = with().service] { service.OpenSystemSettings(); });
}

// Bad arguments throw here, when the task is made, and not later as a failure of the task: a
// negative id or delay, or an empty title or text.
Ref<ITask> PushNotificationController::CreatePushNotificationSchedule(PushNotification notification, int timeSeconds) {
    if (notification.id < 0 || timeSeconds < 0) {
        throw ArgumentOutOfRangeException(timeSeconds < 0 ? "timeSeconds" : "notificationId");
    }
    const Notification record{notification.id,
                              RequireNotEmpty(notification.title, "title"),
                              RequireNotEmpty(notification.text, "text"),
                              notification.userData,
                              notification.notificationProfile,
                              notification.badgeNumber};
    return Make<PushNotificationCallTask>(
        with().service, PushNotificationCallTask::Needs::AllSwitches,
        [&service = with().service, record, timeSeconds] { service.Schedule(record, timeSeconds, 0); });
}

Ref<ITask> PushNotificationController::CreatePushNotificationCancelOne(int notificationId) {
    return CreateServiceCall([&service = with().service, notificationId] { service.Cancel(notificationId); });
}

Ref<ITask> PushNotificationController::CreatePushNotificationHideOne(int notificationId) {
    return CreateServiceCall([&service = with().service, notificationId] { service.Hide(notificationId); });
}

Ref<ITask> PushNotificationController::CreatePushNotificationCancelAll() {
    return CreateServiceCall([&service = with().service] { service.CancelAll(); });
}

Ref<ITask> PushNotificationController::CreatePushNotificationHideAll() {
    return CreateServiceCall([&service = with().service] { service.HideAll(); });
}

// The check has to stand before the dereference, as the optional is empty until `Setup`.
const PushNotificationController::Collaborators& PushNotificationController::with() const {
    CheckIsSetupCompleted();
    return *_with;
}

// Null while there is no current player, so callers test it before reading a switch.
Ref<IPlayerSettings> PushNotificationController::playerSettings() const {
    const Ref<IPlayer>& player = with().playerController.current();
    return player ? player->settings() : nullptr;
}

// For calls that must work with the switches off: a player who has turned notifications off can
// still have old ones cancelled or hidden.
Ref<ITask> PushNotificationController::CreateServiceCall(Action call) const {
    return Make<PushNotificationCallTask>(with().service, PushNotificationCallTask::Needs::Initialization,
                                          std::move(call));
}

void PushNotificationController::OnNotificationInitialized() {
    // The task may run more than once; without this, each run would add the handlers again and
    // every change would be answered several times.
    if (std::exchange(_isNotificationInitialized, true)) {
        return;
    }
    with().stateManager.AddStateHandler(Self(this));
    with().provider.InitNotifications();

    IInvestigationController& investigations = with().investigationController;
    investigations.InvestigationStateChanged.Add(Bind<&PushNotificationController::UpdateReturningNotifications>(this));
    investigations.NewInvestigation.Add(Bind<&PushNotificationController::UpdateReturningNotifications>(this));
    AddPropertyChangedHandler(Self(&with().application), Bind<&PushNotificationController::OnApplicationChanged>(this));
    // Does nothing if the run type is still `None`; `OnApplicationChanged` then makes the first
    // build once the type is set.
    UpdateReturningNotifications();
}

// Switching off leaves the store as it is, so what is held back can still be scheduled at a later
// switching on.
void PushNotificationController::OnToggleNotificationEnabled(bool enabled) {
    Trace("Toggle notification enabled: ", enabled);
    if (!enabled) {
        return;
    }
    // Has to come first: `Schedule` raises a negative delay to zero, so an outdated notification
    // would be shown at once instead of being dropped.
    RemoveOutdatedNotifications();
    Trace("Actual notifications count: ", _storedNotifications.size());
    // The loop runs over the old contents, already taken out of the store, so a change to the
    // store during the loop cannot upset the iteration.
    for (const auto& [id, notification] : std::exchange(_storedNotifications, {})) {
        Trace("Add notify <", id, "> to schedule.");
        Schedule(notification);
    }
}

void PushNotificationController::OnApplicationForeground() {
    with().service.setBadge(0);
    // The player may have withdrawn the permission in the system settings meanwhile. The set-up
    // then runs in its open mode: it switches the service off, resets the player's switch and
    // offers the window.
    if (const Ref<IPlayerSettings> settings = playerSettings();
        settings && settings->notifyEnabled() && !IsNotificationsAllowed()) {
        LogInfo("Player settings notifyEnabled did reset by disabled notifications in system settings");
        ExecuteTask(CreatePushNotificationSetup(settings, false));
    }
    RemoveOutdatedNotifications();
}

void PushNotificationController::Schedule(const PushNotification& notification) {
    // The time may pass between the caller's check and this line, and a negative delay would make
    // `CreatePushNotificationSchedule` throw, so it is raised to zero. The cast drops the
    // fraction: 90.7 seconds become 90.
    const TimeSpan delay = std::max(TimeSpan(), notification.timeShow - with().timeManager.currentTime());
    const auto seconds = static_cast<int>(delay.totalSeconds());
    Trace("Create schedule <", notification.id, "> with time seconds <", seconds, "> - title <", notification.title,
          ">, text <", notification.text, ">");
    ExecuteTask(CreatePushNotificationSchedule(notification, seconds));
}

void PushNotificationController::RemoveOutdatedNotifications() {
    const DateTime now = with().timeManager.currentTime();
    std::erase_if(_storedNotifications, [&](const auto& entry) {
        const auto& [id, notification] = entry;
        // The same bound as in `ScheduleNotificationIfEnabled`: due exactly now is too late.
        if (notification.timeShow <= now) {
            Trace("Remove outdated notification <", id, ">, timeShow: ", notification.timeShow, ", currentTime: ", now);
        }
        return notification.timeShow <= now;
    });
}

void PushNotificationController::OnApplicationChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    if (change.Has("runType")) {
        UpdateReturningNotifications();
    }
}

// Each pass ends by starting a timer that calls this method again, so with a delay of 60 the
// reminders are set anew every 60 seconds. A call from elsewhere restarts that count.
void PushNotificationController::UpdateReturningNotifications() {
    const ApplicationRunType runType = with().application.runType();
    if (runType == ApplicationRunType::None) {
        return;
    }
    // The old timer goes before a new one is made, or each outside call would add another chain of
    // rebuilds.
    CancelNotifyTimer();
    with().provider.SetupReturningNotifications();
    WatchClockMoves();

    const IOptions& options = *with().optionsController.options();
    // Only the `First` run type has its own delay; the others share the common one.
    const int delay = runType == ApplicationRunType::First ? options.delaySecondsForUpdateFirstReturningNotifies()
                                                           : options.delaySecondsForUpdateCommonReturningNotifies();
    _notifyTimer = with().timerFactory.CreateCountDownTimer(delay, "UpdateReturningNotifies");
    _notifyTimer->AddOnCompleteCallback(Bind<&PushNotificationController::UpdateReturningNotifications>(this));
}

// The phone shows a notification at the moment of its own clock that it was given, so one given before that clock
// moved would come that much earlier or later; they are all given again.
void PushNotificationController::WatchClockMoves() {
    // Leaves a single watch in the time manager, counting from this setting of the reminders.
    StopWatchingClockMoves();
    _clockMoveWatch = Make<ClockMoveWatch>(with().clock, [this] {
        // Let go first, because `UpdateReturningNotifications` below comes back to
        // `WatchClockMoves`, which would otherwise make the watch that is just reporting leave the
        // time manager. That same call puts a new watch in place.
        _clockMoveWatch = nullptr;
        Trace("The device's clock moved: the notifications again");
        with().provider.SetupLivesRestoreNotification();
        with().provider.SetupActionTimerNotifications();
        UpdateReturningNotifications();
        // Those that are as they were are due at another moment of the phone's clock.
        with().provider.ScheduleAllAgain();
    });
    with().timeManager.AddTimer(_clockMoveWatch);
}

// The member is emptied before the watch leaves, so a second call finds nothing to do.
void PushNotificationController::StopWatchingClockMoves() {
    if (const Ref<ClockMoveWatch> watch = std::exchange(_clockMoveWatch, nullptr)) {
        watch->Leave(with().timeManager);
    }
}

void PushNotificationController::CancelNotifyTimer() {
    // The callback is taken off before the cancel, so that cancelling cannot set off another
    // rebuild. A timer that is no longer running is only let go.
    if (const Ref<ITimer> timer = std::exchange(_notifyTimer, nullptr); timer && timer->isRunning()) {
        timer->RemoveOnCompleteCallback(Bind<&PushNotificationController::UpdateReturningNotifications>(this));
        timer->Cancel();
    }
}

void PushNotificationController::DoManagedDispose() {
    CancelNotifyTimer();
    // The controller may be disposed of without ever being set up, and `with()` must not be called
    // then.
    if (_with) {
        StopWatchingClockMoves();
    }
    _storedNotifications.clear();
    // The flag tells that `OnNotificationInitialized` has run; the investigation and state
    // handlers are removed only if it added them.
    if (std::exchange(_isNotificationInitialized, false)) {
        IInvestigationController& investigations = with().investigationController;
        investigations.InvestigationStateChanged.Remove(
            Bind<&PushNotificationController::UpdateReturningNotifications>(this));
        investigations.NewInvestigation.Remove(Bind<&PushNotificationController::UpdateReturningNotifications>(this));
        with().stateManager.RemoveStateHandler(Self(this));
    }
}

}  // namespace calverin
