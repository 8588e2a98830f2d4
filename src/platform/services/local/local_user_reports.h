// User reports on the desktop: each becomes a numbered folder under "Services/Reports" of the data folder, with
// "report.json" and its screenshots. Only the latest few are kept.
#pragma once

#include <map>

#include "platform/services/local/local_service.h"
#include "platform/services/user_reports.h"

namespace platform {

class IAnalytics;

/// Journals "sent", "sendFailed" and "crashMetadata".
class LocalUserReports final : public IUserReports, public LocalService {
public:
    static constexpr int kKeptReportCount = 10;
    /// The most that one text of a report holds, its summary, a value or an event's message: a longer one is cut,
    /// with its length told, so that a report stays small whatever it quotes.
    static constexpr std::size_t kMaxTextBytes = 4 << 10;

    LocalUserReports(Engine& engine, IAnalytics& analytics);

    Path ReportFolder(int number) const { return folder() / "Reports" / std::to_string(number); }

    void Configure(const UserReportLimits& limits) override;
    void setSendEventsToAnalytics(bool send) override { _sendsEventsToAnalytics = send; }
    void LogEvent(ReportEventLevel level, std::string message) override;
    void Update() override;
    void UpdateOnEndOfFrame() override;
    void TakeScreenshot(int maxWidth, int maxHeight, Delegate<void(const std::string&)> onTaken) override;
    void CreateUserReport(Delegate<void(UserReport)> onCreated) override;
    void SendUserReport(UserReport report, Delegate<void(bool, const LocalFault&)> onSent) override;
    void SetCrashMetadata(const std::string& key, const std::string& value) override;

private:
    struct ScreenshotRequest {
        int maxWidth;
        int maxHeight;
        Delegate<void(const std::string&)> onTaken;
    };

    /// None once it is stored.
    LocalFault Store(const UserReport& report);

    IAnalytics& _analytics;
    bool _sendsEventsToAnalytics = false;
    UserReportLimits _limits;
    UserReport _gathered;
    std::vector<ScreenshotRequest> _screenshotRequests;
    std::map<std::string, std::string> _crashMetadata;
    int _reportCount = 0;
};

}  // namespace platform
