// Shows the settings window, and answers each of its controls.
#pragma once

#include "app/settings/settings_error_code.h"
#include "ui/framework/windows/show_window_task.h"
#include "ui/windows/settings/settings_window.h"

namespace calverin {

class IApplicationManager;
class ICommunityOptions;
class IErrorHandler;
class INotificationSwitch;
class ISocialLoginSwitch;

// Long-lived services come through the constructor, and the data of one show comes through Setup.
// Inject lists the constructor's parameter types in the same order, so change the two together.
class ShowSettingsWindowTask final : public ShowWindowTask<UISettingsWindow, SettingsErrorCode, LogSection::Settings> {
public:
    using Inject = Deps<WindowServices, ISettingsController, ISocialLoginSwitch, INotificationSwitch,
                        IApplicationManager, IErrorHandler>;
    ShowSettingsWindowTask(WindowServices& services, ISettingsController& settings, ISocialLoginSwitch& facebook,
                           INotificationSwitch& notifications, IApplicationManager& application,
                           IErrorHandler& errorHandler);

    void Setup(Ref<UISettingsWindow> window, Ref<ICommunityOptions> options, Ref<IPlayerSettings> playerSettings);

private:
    // The community icons are all that this task hands to the base class as preparation.
    Ref<ITask> CreatePrepareTask() override { return _settings.CreateLoadCommunityIcons(); }
    void DoSetupWindow() override;
    void OnInterrupted() override;
    void OnShowCompleted() override { tab().fbButtonDisplay()->setInteractable(true); }

    // Asks the window for its tab at each call and keeps no reference, so it needs a window that
    // is already set.
    UISettingsWindowSettingsTab& tab() const { return window().settingsTabDisplay(); }
    void OnNotifyClicked();
    void SwitchNotifications(bool value);
    void OnNotificationsSwitched(const TaskResult& result);
    void OnFacebookClicked();
    void OnFacebookTaskComplete(const TaskResult& result);

    // The services are held by reference and not owned, so each must outlive the task.
    ISettingsController& _settings;
    ISocialLoginSwitch& _facebook;
    INotificationSwitch& _notifications;
    IApplicationManager& _application;
    IErrorHandler& _errorHandler;
    // These two come in through Setup, not the constructor, so a new task does not have them yet.
    Ref<ICommunityOptions> _options;
    Ref<IPlayerSettings> _playerSettings;
    /// Not children: they go on when the window is closed.
    TaskHandle _logIn;
    TaskHandle _logOut;
};

}  // namespace calverin
