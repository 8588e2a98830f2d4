// Asks the player to turn notifications on, and the task that does so.
#pragma once

#include "app/settings/settings_error_code.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

class INotificationSwitch;
class ISettingsController;

/// Fields: laterButtonDisplay, enableButtonDisplay.
class UIEnableNotifyWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::EnableNotify; }
    // The buttons are exposed only as triggers, so the task can listen to clicks but gets no hold
    // on their look or state.
    Ref<ITrigger> laterTrigger() const { return _laterButtonDisplay; }
    Ref<ITrigger> enableTrigger() const { return _enableButtonDisplay; }

private:
    Ref<UIButton> _laterButtonDisplay;
    Ref<UIButton> _enableButtonDisplay;
};

/// The window stays open when the system refuses.
class ShowEnableNotifyWindowTask final
    : public ShowWindowTask<UIEnableNotifyWindow, SettingsErrorCode, LogSection::Settings> {
public:
    using Inject = Deps<WindowServices, ISettingsController, INotificationSwitch>;
    ShowEnableNotifyWindowTask(WindowServices& services, ISettingsController& settings,
                               INotificationSwitch& notifications)
        : ShowWindowTask(services), _settings(settings), _notifications(notifications) {}

private:
    void OnWindowShown() override;
    // Mirrors `OnWindowShown`: a handler added there has to be removed here, with a binding of the
    // same method and object.
    void WindowWillClose() override;
    void OnLaterClicked();
    void OnEnableClicked();
    // Receives the end of a permission request, whether it succeeded, failed or was interrupted,
    // and decides whether the window may close.
    void OnRequestPermission(const TaskResult& result);

    // Held by reference, so both services have to outlive the task.
    ISettingsController& _settings;
    INotificationSwitch& _notifications;
    // The latest permission request, kept so that another click on the enable button can interrupt
    // it before starting a new one.
    TaskHandle _request;
};

}  // namespace calverin
