/*
 * Wraps the platform's user-report client, which is reached through an accessor that throws until
 * initialization has stored it. A report passes through two callbacks, one when it has been
 * created and one when it has been sent. A flag raised at the start and lowered in the second
 * callback keeps another report out meanwhile. The stored limits and analytics switch are applied
 * at initialization and again after each send, whether it succeeded or not.
 */
#include "support/diagnostics/user_report_api.h"

#include "app/engine/application_manager.h"
#include "app/engine/coroutine_runner.h"
#include "app/engine/device_error.h"
#include "base/require_enum.h"
#include "localization/lang.h"
#include "platform/services/services.h"

namespace calverin {
namespace {

// The client is held by reference across the suspension, so it must stay valid until the frame
// ends.
Routine UpdateClientOnce(IUserReports& client) {
    client.Update();
    co_await WaitForEndOfFrame();
    client.UpdateOnEndOfFrame();
}

}  // namespace

void EngineUserReportApi::Init(std::size_t maxEventCount, bool sendEventsToAnalytics) {
    if (isInitialized()) {
        throw InvalidOperationException("API already initialized.");
    }
    _limits = {
        .maxEventCount = maxEventCount, .maxMeasureCount = 300, .framesPerMeasure = 60, .maxScreenshotCount = 10};
    _sendEventsToAnalytics = sendEventsToAnalytics;
    _client = &Services().userReports();
    // Comes last because it reads the stored settings and reaches the client through the pointer
    // set just above.
    Configure();
}

void EngineUserReportApi::LogEvent(ReportEventLevel level, std::string text) {
    client().LogEvent(level, std::move(text));
}

void EngineUserReportApi::UpdateMetrics() {
    _coroutineRunner.InvokeCoroutine(UpdateClientOnce(client()));
}

void EngineUserReportApi::TakeScreenshot(int maxWidth, int maxHeight) {
    client().TakeScreenshot(maxWidth, maxHeight, [](const std::string& picture) {
        if (picture.empty()) {
            LogUtil::Warn("Can't take screenshot: empty data", ShortName<EngineUserReportApi>(), "TakeScreenshot");
        }
    });
}

void EngineUserReportApi::SendReport(DiagnosticReportType type, std::string summary, UserReport::NamedValues metadata,
                                     DidComplete onComplete) {
    IUserReports& service = client();
    // The argument checks come before the flag is raised, since only `OnSent` lowers it again.
    RequireNotNone(type, "DiagnosticReportType");
    RequireNotEmpty(summary, "summary");
    // Raises the flag and looks at its old value in one step, so a second call throws without
    // touching the first report's callback.
    if (std::exchange(_isSendingReport, true)) {
        throw InvalidOperationException("Sending report in process.");
    }
    _onComplete = onComplete.Pinned();
    service.CreateUserReport(Bind(this, [this, type, summary, metadata](UserReport report) {
        report.summary = summary;
        report.deviceMetadata.insert(report.deviceMetadata.end(), metadata.begin(), metadata.end());
        report.dimensions.insert(report.dimensions.end(), {{"Type", EnumName(type)},
                                                           {"Version", ToText(_applicationManager.version())},
                                                           {"Platform", ToText(_applicationManager.platform())}});
        client().SendUserReport(std::move(report), Bind<&EngineUserReportApi::OnSent>(this));
    }));
}

IUserReports& EngineUserReportApi::client() const {
    if (!_client) {
        throw InvalidOperationException("API is not initialized.");
    }
    return *_client;
}

void EngineUserReportApi::Configure() {
    client().Configure(_limits);
    client().setSendEventsToAnalytics(_sendEventsToAnalytics);
}

// A fault of this device goes with the failure, so that the player is told what to mend.
void EngineUserReportApi::OnSent(bool success, const platform::LocalFault& fault) {
    _isSendingReport = false;
    Configure();
    // The member is emptied and the flag already lowered before the callback runs, so the callback
    // can itself start the next report.
    std::exchange(_onComplete, nullptr)(
        success ? Result()
                : Result(Make<Error>(DiagnosticErrorCode::kDomain, DiagnosticErrorCode::SEND_BUG_REPORT_FAILED,
                                     "Send report failed", Lang::diagnosticErrorSendBugReportFailedMsg.ToString(),
                                     DeviceError(fault))));
}

}  // namespace calverin
