/*
 * Changes the notification service through tasks that end in success or in a failure with a code
 * and a message for the player. The simple ones check the state of the service when they run and
 * then call it. Setting up compares the player's switch with the system's permission and leaves
 * the switching to a child task, whose outcome decides how it goes on. Switching on may span a
 * trip to the system settings, and then the task ends only at the return to the foreground.
 */
#include "outward/notifications/notification_tasks.h"

#include "app/settings/settings_controller.h"
#include "economy/player/player.h"
#include "localization/lang.h"
#include "platform/services/notifications.h"

namespace calverin {

// A service that is initialised already is not initialised again, but the badge is still cleared
// and the callback still run. The callback comes before the success, so whoever waits for the task
// finds its work done; after a failure it is not run.
void PushNotificationInitializeTask::DoExecute() {
    if (!_service.isInitialized() && !_service.Initialize(true, 0, false)) {
        return FailWith(PushNotificationErrorCode::INITIALIZE_FAILED, "The notification service cannot be initialised",
                        Lang::pushNotificationErrorInitializeFailedMsg);
    }
    _service.setBadge(0);
    _onInitialized();
    Succeed();
}

// The state is read when the task runs, not when it is made. Initialisation is asked about first,
// and with `Needs::Initialization` the two switches are passed over, so a cancel still goes
// through while notifications are off.
void PushNotificationCallTask::DoExecute() {
    if (!_service.isInitialized()) {
        FailWith(PushNotificationErrorCode::INITIALIZATION_IS_REQUIRED,
                 typeName() + " - The notification service has not been initialised yet",
                 Lang::pushNotificationErrorInitializeIsRequiredMsg);
    } else if (_needs == Needs::AllSwitches && !_service.isEnabled()) {
        FailWith(PushNotificationErrorCode::NOTIFICATIONS_DISABLED, typeName() + " - Push-notifications disabled",
                 Lang::pushNotificationErrorDisabledMsg);
    } else if (_needs == Needs::AllSwitches && !_service.isAllowed()) {
        FailWith(PushNotificationErrorCode::NOTIFICATIONS_DISALLOWED, typeName() + " - Push-notifications not allowed",
                 Lang::pushNotificationErrorDisallowedMsg);
    } else {
        _call();
        Succeed();
    }
}

// Switching off needs no permission and ends at once, as does switching on where permission is
// given. Otherwise the task stays open while the player is in the system settings.
void PushNotificationSetEnabledTask::DoExecute() {
    if (!_enabled || _service.isAllowed()) {
        return SwitchAndSucceed();
    }
    _isWaitingForForeground = true;
    // Added before the settings open, so that the return from them is not missed.
    _stateManager.AddStateHandler(Self(this));
    _service.OpenSystemSettings();
}

// A return outside the working phase is ignored, since the task must not be completed from here
// then. If the player comes back without giving permission, the task succeeds with `false`: the
// service and the callback are left alone, and the caller has to read the result to learn of the
// refusal.
void PushNotificationSetEnabledTask::OnApplicationForeground() {
    if (!isWorkingPhase()) {
        return;
    }
    Trace("OnApplicationForeground");
    if (_service.isAllowed()) {
        SwitchAndSucceed();
    } else {
        Succeed(false);
    }
}

// The service is switched before the callback runs. The controller's callback schedules what was
// held back, and those tasks would fail with `NOTIFICATIONS_DISABLED` if the service were still
// off.
void PushNotificationSetEnabledTask::SwitchAndSucceed() {
    _service.setEnabled(_enabled);
    _toggleEnabledCallback(_enabled);
    Succeed(_enabled);
}

void PushNotificationSetEnabledTask::OnComplete() {
    // Only a task that went to the system settings has a handler to remove; the exchange also
    // keeps it from being removed twice.
    if (std::exchange(_isWaitingForForeground, false)) {
        _stateManager.RemoveStateHandler(Self(this));
    }
    PushNotificationTask::OnComplete();
}

PushNotificationSetupTask::PushNotificationSetupTask(IPushNotificationController& notifications,
                                                     ISettingsController& settings, Ref<IPlayerSettings> playerSettings,
                                                     bool silentMode)
    : _notifications(notifications),
      _settings(settings),
      _playerSettings(Require(std::move(playerSettings), "playerSettings")),
      _silentMode(silentMode) {}

// With the player's switch off, or on with permission, the service simply follows the switch. With
// the switch on and no permission, silent mode fails and changes nothing; otherwise the service is
// switched off first, and `OnDisabled` goes on from there.
void PushNotificationSetupTask::DoExecute() {
    if (!_playerSettings->notifyEnabled() || _notifications.IsNotificationsAllowed()) {
        SwitchServiceTo(_playerSettings->notifyEnabled());
    } else if (_silentMode) {
        FailWith(PushNotificationErrorCode::SETUP_SILENT_FAILED, "Failed to enable notification in silent mode",
                 Lang::pushNotificationErrorSetupFailedMsg);
    } else {
        ExecuteChildTask(_notifications.CreatePushNotificationSetEnabled(false),
                         Bind<&PushNotificationSetupTask::OnDisabled>(this));
    }
}

// Also when the service is on already: switching on is what schedules the notifications held back during start-up.
void PushNotificationSetupTask::SwitchServiceTo(bool enabled) {
    ExecuteChildTaskAndComplete(_notifications.CreatePushNotificationSetEnabled(enabled),
                                PushNotificationErrorCode::NOTIFICATIONS_SETUP_FAILED,
                                "Change notifications status failed", Lang::pushNotificationErrorSetupFailedMsg);
}

// The child's success is not taken as proof: the service is asked again, and the player's switch
// is reset only once it reads as off.
void PushNotificationSetupTask::OnDisabled(const TaskResult& result) {
    if (!CheckResultOrFail(result, PushNotificationErrorCode::NOTIFICATIONS_SETUP_FAILED,
                           "Set disable notifications failed", Lang::pushNotificationErrorSetupFailedMsg)) {
        return;
    }
    if (_notifications.IsNotificationsOn()) {
        FailWith(PushNotificationErrorCode::NOTIFICATIONS_SETUP_FAILED,
                 "Disable was complete with success but plugin returns enabled",
                 Lang::pushNotificationErrorSetupFailedMsg);
    } else {
        ResetAndOffer();
    }
}

// The player's switch goes off before the window is offered, so it stays off if the window comes
// to nothing. A window that is open already serves as the offer, and no second one is made.
void PushNotificationSetupTask::ResetAndOffer() {
    _settings.SetNotifyEnabled(false);
    if (_settings.IsEnableNotifyWindowOpened()) {
        return Succeed();
    }
    ExecuteChildTaskAndComplete(_settings.CreateShowEnableNotifyWindowTask(),
                                PushNotificationErrorCode::SHOW_ENABLE_NOTIFICATION_WINDOW_FAILED,
                                "Show enable notification window failed", Lang::pushNotificationErrorSetupFailedMsg);
}

PushNotificationOfferEnableTask::PushNotificationOfferEnableTask(ISettingsController& settings,
                                                                 Ref<IPlayerSettings> playerSettings)
    : _settings(settings), _playerSettings(Require(std::move(playerSettings), "playerSettings")) {}

// Looks at the player's switch alone, not at the permission or the service: a player who has it on
// is offered nothing, and the task still succeeds.
void PushNotificationOfferEnableTask::DoExecute() {
    if (_playerSettings->notifyEnabled()) {
        return Succeed();
    }
    Trace("Show push notifications settings window");
    ExecuteChildTaskAndComplete(
        _settings.CreateShowEnableNotifyWindowTask(), PushNotificationErrorCode::SHOW_ENABLE_NOTIFICATION_WINDOW_FAILED,
        "Show enable notification window failed", Lang::pushNotificationErrorOfferEnableFailedMsg);
}

}  // namespace calverin
