/*
 * Ties the report window's send button to the diagnostic controller. The task keeps the caller's
 * message, screenshot choice and send space from Setup, and joins them with the typed text when
 * the button is clicked.
 */
#include "ui/windows/feedback/bug_reporting_window.h"

#include "localization/lang.h"
#include "platform/scene/fields.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

void UIBugReportingWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("descriptionInput", &UIBugReportingWindow::_descriptionInput);
    fields.Add("emailInput", &UIBugReportingWindow::_emailInput);
    fields.Add("sendTrigger", &UIBugReportingWindow::_sendTrigger);
}

void ShowBugReportingWindowTask::Setup(Ref<UIBugReportingWindow> window, std::string message, bool sendScreenshot,
                                       DiagnosticSendSpace sendSpace) {
    // An empty message is rejected here, and the values are stored before SetupComplete hands over
    // the window.
    _message = RequireNotEmpty(std::move(message), "message");
    _sendScreenshot = sendScreenshot;
    _sendSpace = sendSpace;
    SetupComplete(std::move(window));
}

void ShowBugReportingWindowTask::DoSetupWindow() {
    AddTrigger(window().sendTrigger(), Bind<&ShowBugReportingWindowTask::OnSendClicked>(this));
}

void ShowBugReportingWindowTask::OnSendClicked() {
    // A second click during closing must not file the report twice.
    if (isClosing()) {
        return;
    }
    const std::string& description = window().descriptionInput().text();
    // The window stays open after this alert, so the player can add a description. The email is
    // passed on even if empty.
    if (description.empty()) {
        windowController().ShowErrorAlert(Lang::bugReportInputDescription.ToString());
        return;
    }
    _diagnostics.UserReport(_message, _sendScreenshot, _sendSpace, description, window().emailInput().text());
    Close();
}

}  // namespace calverin
