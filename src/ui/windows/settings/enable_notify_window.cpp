/*
 * Runs the dialogue that offers to turn notifications on. Either button first reports the answer
 * to analytics; the later button then closes the window, while the enable button starts a
 * permission request. The outcome of that request is stored in the settings, and the window closes
 * only if notifications really ended up enabled. The button handlers are attached when the window
 * is shown and removed before it closes.
 */
#include "ui/windows/settings/enable_notify_window.h"

#include "app/settings/settings_controller.h"
#include "outward/analytics/analytics.h"
#include "platform/scene/fields.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/windows/settings/settings_switches.h"

namespace calverin {

void UIEnableNotifyWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("laterButtonDisplay", &UIEnableNotifyWindow::_laterButtonDisplay);
    fields.Add("enableButtonDisplay", &UIEnableNotifyWindow::_enableButtonDisplay);
}

void ShowEnableNotifyWindowTask::OnWindowShown() {
    AddTrigger(window().enableTrigger(), Bind<&ShowEnableNotifyWindowTask::OnEnableClicked>(this));
    AddTrigger(window().laterTrigger(), Bind<&ShowEnableNotifyWindowTask::OnLaterClicked>(this));
}

void ShowEnableNotifyWindowTask::WindowWillClose() {
    RemoveTriggers(Bind<&ShowEnableNotifyWindowTask::OnEnableClicked>(this));
    RemoveTriggers(Bind<&ShowEnableNotifyWindowTask::OnLaterClicked>(this));
}

void ShowEnableNotifyWindowTask::OnLaterClicked() {
    SAnalytics::app().NotificationEnableAnswer(false);
    Close();
}

void ShowEnableNotifyWindowTask::OnEnableClicked() {
    SAnalytics::app().NotificationEnableAnswer(true);
    // The window stays open while a request runs, so the player can click again. The earlier
    // request is interrupted first, and its result is then dropped in `OnRequestPermission`.
    _request.Interrupt();
    const Ref<ITask> request = _notifications.CreatePushNotificationSetEnabled(true);
    _request = request;
    ExecuteChildTask(request, Bind<&ShowEnableNotifyWindowTask::OnRequestPermission>(this));
}

void ShowEnableNotifyWindowTask::OnRequestPermission(const TaskResult& result) {
    // A result that comes after the task stopped working, or from a request that was interrupted,
    // must not change the settings or touch the window.
    if (!isWorkingPhase() || result.isInterrupted()) {
        return;
    }
    if (result.error()) {
        windowController().ShowErrorAlert(result.error());
        return;
    }
    // The data is read only once errors are ruled out. A `false` is an ordinary answer: it is
    // stored too, and the player may try again.
    const bool isEnabled = result.data().As<bool>();
    Trace("OnRequestPermission, enabled: ", isEnabled);
    _settings.SetNotifyEnabled(isEnabled);
    if (isEnabled) {
        Close();
    }
}

}  // namespace calverin
