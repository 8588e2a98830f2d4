/*
 * Connects the settings window's buttons to the services that carry out the changes. Sound, music
 * and links go straight to the settings controller. A click on notifications compares the toggle
 * with the stored setting, then either switches the service or opens the window that asks for
 * permission. Logging in and out run one at a time, with their handles kept so that an
 * interruption of this task reaches them.
 */
#include "ui/windows/settings/show_settings_window_task.h"

#include "app/engine/application_manager.h"
#include "app/options/options.h"
#include "core/error_handler.h"
#include "economy/player/player.h"
#include "ui/windows/settings/settings_switches.h"

namespace calverin {

ShowSettingsWindowTask::ShowSettingsWindowTask(WindowServices& services, ISettingsController& settings,
                                               ISocialLoginSwitch& facebook, INotificationSwitch& notifications,
                                               IApplicationManager& application, IErrorHandler& errorHandler)
    : ShowWindowTask(services),
      _settings(settings),
      _facebook(facebook),
      _notifications(notifications),
      _application(application),
      _errorHandler(errorHandler) {}

void ShowSettingsWindowTask::Setup(Ref<UISettingsWindow> window, Ref<ICommunityOptions> options,
                                   Ref<IPlayerSettings> playerSettings) {
    // Both values are stored before `SetupComplete`, since `DoSetupWindow` relies on them.
    _options = Require(std::move(options), "options");
    _playerSettings = Require(std::move(playerSettings), "playerSettings");
    SetupComplete(std::move(window));
}

void ShowSettingsWindowTask::DoSetupWindow() {
    tab().Setup(*_settings.localSettings(), _playerSettings, _facebook, _application.version());
    window().communityTabDisplay().Setup(_options->communities(), _settings);

    AddTrigger(tab().notifyButtonDisplay(), Bind<&ShowSettingsWindowTask::OnNotifyClicked>(this));
    AddTrigger(tab().fbButtonDisplay(), Bind<&ShowSettingsWindowTask::OnFacebookClicked>(this));
    // The new value is the opposite of the stored setting at the moment of the click, so it does
    // not depend on whether the toggle has already flipped itself. The sound button works the same
    // way.
    AddTrigger(tab().musicButtonDisplay(),
               Bind(this, [this] { _settings.SetMusicEnabled(!_settings.localSettings()->isMusicEnabled()); }));
    AddTrigger(tab().soundButtonDisplay(),
               Bind(this, [this] { _settings.SetSoundEnabled(!_settings.localSettings()->isSoundEnabled()); }));
    AddTrigger(tab().markButtonDisplay(), Bind(this, [this] { _settings.OpenMark(); }));
    AddTrigger(tab().supportButtonDisplay(), Bind(this, [this] { _settings.OpenSupport(); }));
}

void ShowSettingsWindowTask::OnInterrupted() {
    // These two are started with `Execute` and not as child tasks, so they are interrupted here by
    // hand.
    _logIn.Interrupt();
    _logOut.Interrupt();
}

void ShowSettingsWindowTask::OnNotifyClicked() {
    const UIToggleButton& toggle = *tab().notifyButtonDisplay();
    // Recovers the state before the click. A toggle that switches by itself has already flipped:
    // if it now shows on, `true != true` gives off. One that does not still shows the old state:
    // `true != false` gives on.
    const bool wasOn = toggle.isOn() != toggle.isAutoSwitch();
    // If the toggle did not match the stored setting before the click, the click is ignored.
    if (wasOn != _playerSettings->notifyEnabled()) {
        return;
    }
    // Switching off needs no permission. Switching on without it goes through the window that asks
    // the player first.
    if (wasOn || _notifications.IsNotificationsAllowed()) {
        SwitchNotifications(!wasOn);
    } else {
        ExecuteChildTask(_settings.CreateShowEnableNotifyWindowTask());
    }
}

void ShowSettingsWindowTask::SwitchNotifications(bool value) {
    // If the service is already in the wanted state, only the player's setting has to be brought
    // into line and no task is started.
    if (_notifications.IsNotificationsOn() == value) {
        _settings.SetNotifyEnabled(value);
    } else {
        ExecuteChildTask(_notifications.CreatePushNotificationSetEnabled(value),
                         Bind<&ShowSettingsWindowTask::OnNotificationsSwitched>(this));
    }
}

void ShowSettingsWindowTask::OnNotificationsSwitched(const TaskResult& result) {
    if (!result.error()) {
        // Stores what the service reports, not what was asked for, since a request may end without
        // the switch having moved.
        _settings.SetNotifyEnabled(_notifications.IsNotificationsOn());
    } else if (isWorkingPhase()) {
        // After a failure the toggle goes back to the stored setting, as the click may have moved
        // it already.
        tab().notifyButtonDisplay()->setIsOn(_playerSettings->notifyEnabled());
        _errorHandler.HandleError(result.error());
    }
}

void ShowSettingsWindowTask::OnFacebookClicked() {
    // The state could still change while either task runs, so a second click is refused until it
    // ends.
    if (_logIn.isExecuting() || _logOut.isExecuting()) {
        LogWarn(_logIn.isExecuting() ? "Facebook login in progress." : "Facebook logout in progress.");
        return;
    }
    const bool isConnected = _facebook.isLoggedIn();
    const Ref<ITask> task = isConnected ? _facebook.CreateLogOut() : _facebook.CreateLogIn();
    (isConnected ? _logOut : _logIn) = task;
    tab().fbButtonDisplay()->setInteractable(false);
    task->Execute(Bind<&ShowSettingsWindowTask::OnFacebookTaskComplete>(this));
}

void ShowSettingsWindowTask::OnFacebookTaskComplete(const TaskResult& result) {
    // The task may finish after the window's work is over, and then the button must be left alone.
    // The toggle's own state is not set here, as the settings tab follows the account.
    if (isWorkingPhase()) {
        tab().fbButtonDisplay()->setInteractable(true);
        _errorHandler.HandleError(result.error());
    }
}

}  // namespace calverin
