// Collects what is needed to understand a fault on a player's machine, and files it as reports: by itself after an
// error line, or at the player's request.
#pragma once

#include "core/feature/controller.h"
#include "support/diagnostics/diagnostic_log.h"
#include "support/diagnostics/update_metadata.h"

namespace calverin {

NAMED_ENUM(DiagnosticReportType, None, ErrorOccur, UserReport);
/// Where the player began a report.
NAMED_ENUM(DiagnosticSendSpace, None, GameSettingsPanel);

struct DiagnosticErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Diagnostic";
    enum { UNKNOWN, API_INITIALIZATION_FAILED, SEND_BUG_REPORT_FAILED, API_NOT_INITIALIZED, REPORT_SENDING };
};

/// What diagnostics needs of the bug-report window, which is made on first use and kept.
class IBugReportingWindowHost : public virtual Object {
public:
    /// The window's send button calls `IDiagnosticController::UserReport` with these three.
    virtual Ref<ITask> CreateShowBugReporting(std::string message, bool sendScreenshot, DiagnosticSendSpace space) = 0;
    virtual bool IsBugReportingWindowOpened() const = 0;
};

class IDiagnosticController : public virtual IController,
                              public virtual IDiagnosticLog,
                              public virtual IMetadataUpdater {
public:
    /// Until it has succeeded, events and reports wait.
    virtual Ref<ITask> CreateInit() = 0;

    virtual void UserReport(std::string_view message, bool sendScreenshot, DiagnosticSendSpace space,
                            std::string_view description, std::string_view email) = 0;
    virtual void ShowUserReportWindow(std::string message, bool sendScreenshot, DiagnosticSendSpace space) = 0;
};

}  // namespace calverin
