// The only code that talks to the user-reporting service: it sets the limits and sends one report at a time.
#pragma once

#include "platform/services/user_reports.h"
#include "support/diagnostics/diagnostic_controller.h"

namespace calverin {

class IApplicationManager;
class ICoroutineRunner;

/// Every operation but the first three throws before `Init`.
class EngineUserReportApi final : public virtual Object {
public:
    EngineUserReportApi(IApplicationManager& applicationManager, ICoroutineRunner& coroutineRunner)
        : _applicationManager(applicationManager), _coroutineRunner(coroutineRunner) {}

    bool isInitialized() const { return _client != nullptr; }
    bool isSendingReport() const { return _isSendingReport; }
    void Init(std::size_t maxEventCount, bool sendEventsToAnalytics);

    void LogEvent(ReportEventLevel level, std::string text);
    /// Once a frame.
    void UpdateMetrics();

    /// The picture goes with the next report.
    void TakeScreenshot(int maxWidth, int maxHeight);
    void SendReport(DiagnosticReportType type, std::string summary, UserReport::NamedValues metadata,
                    DidComplete onComplete);

private:
    IUserReports& client() const;
    void Configure();
    void OnSent(bool success, const platform::LocalFault& fault);

    IApplicationManager& _applicationManager;
    ICoroutineRunner& _coroutineRunner;
    IUserReports* _client = nullptr;
    UserReportLimits _limits;
    bool _sendEventsToAnalytics = false;
    bool _isSendingReport = false;
    DidComplete _onComplete;
};

}  // namespace calverin
