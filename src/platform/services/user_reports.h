// The user-reporting service: it gathers recent events, frame times and screenshots, and sends them with a report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/delegate.h"
#include "base/enum.h"
#include "platform/storage/local_fault.h"

namespace platform {

NAMED_ENUM(ReportEventLevel, Info, Success, Warning, Error);

struct UserReportLimits {
    std::size_t maxEventCount = 100;
    std::size_t maxMeasureCount = 300;
    std::size_t framesPerMeasure = 60;
    std::size_t maxScreenshotCount = 10;
};

struct UserReport {
    using NamedValues = std::vector<std::pair<std::string, std::string>>;

    struct LoggedEvent {
        ReportEventLevel level;
        std::string message;
        std::int64_t frame;
    };
    /// Frame times over a run of frames.
    struct Measure {
        std::size_t frameCount = 0;
        float totalSeconds = 0;
        float longestSeconds = 0;
    };

    std::string summary;
    NamedValues deviceMetadata;
    NamedValues fields;
    NamedValues dimensions;
    std::vector<LoggedEvent> events;
    std::vector<Measure> measures;
    /// PNG files.
    std::vector<std::string> screenshots;
};

class IUserReports {
public:
    virtual ~IUserReports() = default;

    /// Starts afresh: what was gathered is dropped, and events no longer go to analytics.
    virtual void Configure(const UserReportLimits& limits) = 0;
    virtual void setSendEventsToAnalytics(bool send) = 0;

    virtual void LogEvent(ReportEventLevel level, std::string message) = 0;
    /// Measures the current frame.
    virtual void Update() = 0;
    /// Hands out the screenshots that were asked for in this frame.
    virtual void UpdateOnEndOfFrame() = 0;
    /// Keeps a picture of the screen for the next report. `onTaken` gets the PNG file, empty when there is none.
    virtual void TakeScreenshot(int maxWidth, int maxHeight, Delegate<void(const std::string&)> onTaken) = 0;

    /// Answers, on a later frame, with a report of what has been gathered.
    virtual void CreateUserReport(Delegate<void(UserReport)> onCreated) = 0;
    /// `onSent` hears whether the report went, and for one that did not, what on this device kept it, if anything did.
    virtual void SendUserReport(UserReport report, Delegate<void(bool, const LocalFault&)> onSent) = 0;

    /// A value that describes the game's state, should it crash.
    virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
};

}  // namespace platform
