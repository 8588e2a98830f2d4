// The diagnostics controller. Reports go one at a time through a queue that is paused until the service is ready.
#pragma once

#include "core/error_handler.h"
#include "core/tasks/task_queue.h"
#include "core/updatable.h"
#include "support/diagnostics/user_report_api.h"

namespace calverin {

class DiagnosticController final : public Controller, public IDiagnosticController, public IUpdatable {
public:
    struct Collaborators {
        IUpdateManager& updateManager;
        Ref<EngineUserReportApi> api;
        /// Null in a host without that window.
        IBugReportingWindowHost* window;
        /// None for a value whose source is absent.
        Delegate<std::optional<std::string>(DiagnosticCustomMetadata)> metadataValue;
        Action logGameplayHistory;
        /// Tell the player of a report that was not filed; null in a host without alerts. The second tells a fault
        /// of this device, and answers once the player has confirmed that it is mended.
        IErrorHandler* errors = nullptr;
        IConnectionErrorHandler* faults = nullptr;
    };

    void Setup(Collaborators collaborators);

    Ref<ITask> CreateInit() override;

    void LogError(std::string_view text) override { LogEvent(ReportEventLevel::Error, text); }
    void LogWarning(std::string_view text) override { LogEvent(ReportEventLevel::Warning, text); }
    void ErrorOccur(std::string_view text) override;

    void UserReport(std::string_view message, bool sendScreenshot, DiagnosticSendSpace space,
                    std::string_view description, std::string_view email) override;
    void ShowUserReportWindow(std::string message, bool sendScreenshot, DiagnosticSendSpace space) override;

    void UpdateUserMetadata(std::span<const DiagnosticCustomMetadata> keys) override;

private:
    class DiagnosticInitTask;
    class DiagnosticSendReportTask;

    LogSection defaultLogSection() const override { return LogSection::Diagnostic; }

    void LogEvent(ReportEventLevel level, std::string_view text);
    platform::UserReport::NamedValues CollectMetadata(std::span<const DiagnosticCustomMetadata> keys) const;
    void OnInitialized(const TaskResult& result);
    void OnReportSent(const TaskResult& result);
    void QueueUserReport(std::string summary, bool sendScreenshot);
    void OnUserReportSent(const TaskResult& result, const std::string& summary, bool sendScreenshot);
    void Update() override;
    void DoManagedDispose() override;

    std::optional<Collaborators> _with;
    Ref<TaskQueue> _sendQueue = Make<TaskQueue>();
    std::vector<std::pair<ReportEventLevel, std::string>> _waitingEvents;
    std::string _pendingError;
    bool _isUpdating = false;
};

}  // namespace calverin
