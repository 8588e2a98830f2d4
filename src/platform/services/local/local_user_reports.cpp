/*
 * Gathers events, frame times and screenshots in memory, and files finished reports as numbered
 * folders on the disk. `LogEvent`, `Update` and `UpdateOnEndOfFrame` fill `_gathered`, whose lists
 * are bounded by `_limits`; `CreateUserReport` copies it out, and the caller hands a report back
 * through `SendUserReport`. That one answers later, and files through `Store` unless the service
 * refuses. The number of a report comes from `_reportCount` and the folders present, whichever is
 * higher, and the count moves on only when both the files and the saved state are written.
 */
#include "platform/services/local/local_user_reports.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/console.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/device/device.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics.h"

namespace platform {
namespace {

// Drops at most one item per call, which is enough while `limit` stays the same between calls;
// `Configure` empties the lists whenever it changes the limits. With a limit of 0 the new item
// itself goes, and the list stays empty.
template <class T>
void AppendKeepingLatest(std::vector<T>& items, T item, std::size_t limit) {
    items.push_back(std::move(item));
    if (items.size() > limit) {
        items.erase(items.begin());
    }
}

/// The highest number of the reports filed in `reports`; 0 when none is.
int LastFiledNumber(const Path& reports) {
    int last = 0;
    std::error_code error;
    // A folder that is missing or can't be listed sets `error` instead of throwing, so the loop
    // ends and what was found so far, or 0, is the answer.
    for (std::filesystem::directory_iterator entry(reports, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        int number = 0;
        const auto [rest, parsed] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name has to be a number that fits an int: "12" counts, while "12.tmp" and
        // "notes" are passed over.
        if (parsed == std::errc() && rest == name.data() + name.size()) {
            last = std::max(last, number);
        }
    }
    return last;
}

/// Nearest-pixel scaling is good enough to see what was on the screen.
Bitmap ShrunkToFit(const Bitmap& picture, int maxWidth, int maxHeight) {
    // The 1.0 keeps a small picture from being enlarged, and taking one scale for both sides keeps
    // its proportions. A 1920x1080 picture bounded by 640x640 has the ratios 0.333 and 0.593, so
    // it becomes 640x360.
    const double scale = std::min({1.0, 1.0 * maxWidth / picture.width(), 1.0 * maxHeight / picture.height()});
    // A very flat picture would round to no height at all: 2000x2 at a scale of 0.05 gives 0.1,
    // which is raised to 1.
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    Bitmap shrunk({scaled(picture.width()), scaled(picture.height())});
    for (int y = 0; y < shrunk.height(); ++y) {
        for (int x = 0; x < shrunk.width(); ++x) {
            // Multiplying before the integer division keeps the source position exact to the pixel
            // and below the picture's size: at 1920 to 640, column 639 reads column 1917.
            shrunk.Row(y)[x] = picture.At(x * picture.width() / shrunk.width(), y * picture.height() / shrunk.height());
        }
    }
    return shrunk;
}

// A host failure becomes an empty string, which `UpdateOnEndOfFrame` passes on to the asker but
// does not keep.
std::string CaptureScreen(Engine& engine, int maxWidth, int maxHeight) {
    try {
        return ShrunkToFit(engine.Get<RenderSystem>().TakePicture(), maxWidth, maxHeight).EncodePng();
    } catch (const HostError&) {
        return {};
    }
}

std::string Bounded(std::string_view text) {
    return CutText(text, LocalUserReports::kMaxTextBytes);
}

Json NamedValuesToJson(const UserReport::NamedValues& values) {
    Json::Members members;
    for (const auto& [name, value] : values) {
        members.emplace_back(Bounded(name), Bounded(value));
    }
    return Json::Record(std::move(members));
}

Json ReportToJson(const UserReport& report) {
    Json events = Json::Array();
    for (const auto& [level, message, frame] : report.events) {
        events.Append(Json::Record({{"level", EnumName(level)}, {"message", Bounded(message)}, {"frame", frame}}));
    }
    Json measures = Json::Array();
    for (const auto& [frameCount, total, longest] : report.measures) {
        measures.Append(Json::Record({{"frames", frameCount}, {"seconds", total}, {"longestFrame", longest}}));
    }
    return Json::Record({{"summary", Bounded(report.summary)},
                         {"dimensions", NamedValuesToJson(report.dimensions)},
                         {"deviceMetadata", NamedValuesToJson(report.deviceMetadata)},
                         {"fields", NamedValuesToJson(report.fields)},
                         {"events", events},
                         {"measures", measures}});
}

}  // namespace

LocalUserReports::LocalUserReports(Engine& engine, IAnalytics& analytics)
    : LocalService(engine, "user_reports"), _analytics(analytics) {
    LoadState([this](const Json& state) {
        const int count = state["reportCount"].IntOr(0);
        // Thrown before the assignment, so a negative count never reaches `_reportCount`, which
        // then stays at 0.
        if (count < 0) {
            throw FormatException(Concat(count, " is no count of reports"));
        }
        _reportCount = count;
    });
}

// Screenshots already asked for and the crash metadata outlive this; only the gathered data and
// the analytics switch are reset.
void LocalUserReports::Configure(const UserReportLimits& limits) {
    _limits = limits;
    _gathered = {};
    _sendsEventsToAnalytics = false;
}

void LocalUserReports::LogEvent(ReportEventLevel level, std::string message) {
    if (message.size() > kMaxTextBytes) {
        message = Bounded(message);
    }
    // Analytics gets the text already cut, and gets it before the message is moved into the
    // gathered events.
    if (_sendsEventsToAnalytics) {
        _analytics.Send("report_event", {{"level", EnumName(level)}, {"message", message}});
    }
    AppendKeepingLatest(_gathered.events, {level, std::move(message), engine().time().frameCount()},
                        _limits.maxEventCount);
}

void LocalUserReports::Update() {
    auto& measures = _gathered.measures;
    // A full measure is closed by the next frame, not by its last one: at 60 frames per measure,
    // the 61st opens the second.
    if (measures.empty() || measures.back().frameCount >= _limits.framesPerMeasure) {
        // The limit is raised to at least 1 because `back()` below needs a measure to write to,
        // even when `maxMeasureCount` is 0.
        AppendKeepingLatest(measures, {}, std::max<std::size_t>(_limits.maxMeasureCount, 1));
    }
    const float seconds = engine().time().unscaledDeltaTime();
    UserReport::Measure& measure = measures.back();
    ++measure.frameCount;
    measure.totalSeconds += seconds;
    measure.longestSeconds = std::max(measure.longestSeconds, seconds);
}

void LocalUserReports::UpdateOnEndOfFrame() {
    // The list is taken out before the loop, so a callback that asks for another screenshot adds
    // to a fresh list, served at the next call, and can't disturb this iteration.
    for (const auto& [maxWidth, maxHeight, onTaken] : std::exchange(_screenshotRequests, {})) {
        const std::string png = CaptureScreen(engine(), maxWidth, maxHeight);
        if (!png.empty()) {
            AppendKeepingLatest(_gathered.screenshots, png, _limits.maxScreenshotCount);
        }
        onTaken(png);
    }
}

void LocalUserReports::TakeScreenshot(int maxWidth, int maxHeight, Delegate<void(const std::string&)> onTaken) {
    _screenshotRequests.push_back({maxWidth, maxHeight, onTaken.Pinned()});
}

void LocalUserReports::CreateUserReport(Delegate<void(UserReport)> onCreated) {
    engine().completions().Post([this, onCreated = onCreated.Pinned()] {
        const DeviceProfile& device = engine().Get<Device>().profile();
        // Copied when the completion runs, so events logged after the request are included.
        // `_gathered` is not emptied: a second report repeats the first one's contents until
        // `Configure`.
        UserReport report = _gathered;
        report.deviceMetadata = {{"DeviceModel", device.deviceModel},
                                 {"OperatingSystem", device.operatingSystem},
                                 {"ScreenSize", Concat(engine().screen().width, "x", engine().screen().height)}};
        onCreated(std::move(report));
    });
}

void LocalUserReports::SendUserReport(UserReport report, Delegate<void(bool, const LocalFault&)> onSent) {
    AnswerLater([this, report = std::move(report), onSent = onSent.Pinned()] {
        // A refusal is reported as not sent with an empty fault, since nothing on the device is to
        // blame; a failed `Store` gives its own fault.
        const LocalFault fault = isRefusing() ? LocalFault() : Store(report);
        const bool isSent = !isRefusing() && !fault;
        Json::Members details = {{"summary", report.summary}, {"dimensions", NamedValuesToJson(report.dimensions)}};
        if (isSent) {
            // Read after `Store`, which has by now set `_reportCount` to the number of this
            // report.
            details.emplace_back("number", _reportCount);
        }
        if (fault) {
            details.emplace_back("fault", fault.description());
        }
        Record(isSent ? "sent" : "sendFailed", details);
        onSent(isSent, fault);
    });
}

void LocalUserReports::SetCrashMetadata(const std::string& key, const std::string& value) {
    // Only a change is journalled; setting the same value again leaves no record.
    if (std::exchange(_crashMetadata[key], value) != value) {
        Record("crashMetadata", {{"key", key}, {"value", value}});
    }
}

// A report is filed only with its count kept: after a restart the next report would take its number, and remove it.
LocalFault LocalUserReports::Store(const UserReport& report) {
    // A count that could not be read may be of reports that are kept, whose numbers a count from none would take.
    if (isStateLeftAlone()) {
        Console::Warning(Concat("A report is not filed: ", stateFault().description()));
        return stateFault();
    }
    // A count that was damaged, or lost with a crash before it reached the disk, starts below the reports filed.
    const int last = std::max(_reportCount, LastFiledNumber(folder() / "Reports"));
    // Tested before one is added, as the sum would overflow an int.
    if (last == std::numeric_limits<int>::max()) {
        const LocalFault full{LocalFault::Kind::Damaged, folder() / "user_reports.json"};
        Console::Warning(Concat("A report is not filed: the count of reports is at its end, ", last));
        return full;
    }
    const int number = last + 1;
    // From here on the local `folder` hides the method of that name, hence `this->folder()` below.
    const Path folder = ReportFolder(number);
    std::error_code ignored;
    try {
        UnlinkFolders(this->folder().parent_path(), folder.parent_path());
    } catch (const FileException& failure) {
        const LocalFault fault = LocalFault::Of(failure.error(), failure.path(), LocalFault::Use::Write);
        Console::Warning(Concat("A report is not filed: ", failure.message()));
        // An error that maps to no fault still has to return one, because `SendUserReport` takes
        // an empty fault to mean that the report was filed.
        return fault ? fault : LocalFault{LocalFault::Kind::NotAFolder, failure.path()};
    }
    std::filesystem::remove_all(folder, ignored);
    if (const LocalFault fault = LocalFault::MakeFolder(folder)) {
        Console::Warning(Concat("A report is not filed: ", fault.description()));
        return fault;
    }
    try {
        WriteFile(folder / "report.json", ReportToJson(report).ToString());
        for (std::size_t i = 0; i < report.screenshots.size(); ++i) {
            WriteFile(folder / Concat("screenshot-", i + 1, ".png"), report.screenshots[i]);
        }
    } catch (const FileException& failure) {
        // A half-written folder must not stay, or `LastFiledNumber` would count it as a report.
        std::filesystem::remove_all(folder, ignored);
        LocalFault fault = LocalFault::Of(failure.error(), failure.path(), LocalFault::Use::Write);
        if (!fault) {
            fault = LocalFault::OfWriting(std::error_code(failure.error(), std::generic_category()), folder);
        }
        Console::Warning(Concat("A report is not filed: ", fault.description()));
        return fault;
    }
    // Saved after the files, so the count on the disk doesn't run ahead of a report that failed.
    // If saving fails, the folder goes too and `_reportCount` is unchanged.
    if (!SaveState(Json::Record({{"reportCount", number}}))) {
        std::filesystem::remove_all(folder, ignored);
        Console::Warning(Concat("A report is not filed: ", stateFault().description()));
        return stateFault();
    }
    _reportCount = number;
    // Pruned last, so a failed report costs no older one. Filing number 12 removes 2 and leaves 3
    // to 12; up to number 10 the result is 0 or less, which no report is numbered.
    std::filesystem::remove_all(ReportFolder(number - kKeptReportCount), ignored);
    return {};
}

}  // namespace platform
