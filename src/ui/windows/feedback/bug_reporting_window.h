// Where the player describes a problem, and the task that files the report.
#pragma once

#include <string>

#include "support/diagnostics/diagnostic_controller.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/controls/ui_text_input.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {

/// What was typed is still there at the next opening. Fields: descriptionInput, emailInput, sendTrigger.
class UIBugReportingWindow final : public UIWindow {
public:
    static void DescribeFields(FieldList& fields);

    CalverinWindow window() const override { return CalverinWindow::BugReporting; }
    UITextInput& descriptionInput() const { return *_descriptionInput; }
    UITextInput& emailInput() const { return *_emailInput; }
    Ref<ITrigger> sendTrigger() const { return _sendTrigger; }

private:
    Ref<UITextInput> _descriptionInput;
    Ref<UITextInput> _emailInput;
    Ref<UIButton> _sendTrigger;
};

class ShowBugReportingWindowTask final
    : public ShowWindowTask<UIBugReportingWindow, DiagnosticErrorCode, LogSection::Diagnostic> {
public:
    using Inject = Deps<WindowServices, IDiagnosticController>;
    ShowBugReportingWindowTask(WindowServices& services, IDiagnosticController& diagnostics)
        : ShowWindowTask(services), _diagnostics(diagnostics) {}

    /// The message is the caller's technical text, which the player does not see.
    void Setup(Ref<UIBugReportingWindow> window, std::string message, bool sendScreenshot,
               DiagnosticSendSpace sendSpace);

private:
    void DoSetupWindow() override;
    void OnSendClicked();

    IDiagnosticController& _diagnostics;
    std::string _message;
    bool _sendScreenshot = false;
    DiagnosticSendSpace _sendSpace = DiagnosticSendSpace::None;
};

}  // namespace calverin
