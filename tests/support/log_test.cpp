/*
 * Follows a message through the logging layers, from section traces to the console lines,
 * diagnostic calls and analytics events that it causes. LogCapture collects what LogUtil writes,
 * while the InstalledMainLogger fixture puts a MainLogger in place and records the finished lines.
 * The enabled sections, the logger and the console listeners are static state, so the section
 * tests set what they rely on and the fixture undoes its own changes.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "game_harness/log_capture.h"
#include "game_harness/test_analytics.h"
#include "outward/analytics/analytics.h"
#include "support/diagnostics/diagnostic_log.h"
#include "support/log/log_util.h"
#include "support/log/loggers.h"
#include "support/result_util.h"

namespace calverin {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(LogUtil, ATraceIsWrittenOnlyInAnEnabledSection) {
    struct Unprintable {
        std::string ToString() const { throw InvalidOperationException("The text of a disabled trace was built"); }
    };
    LogCapture log;
    LogUtil::SetDefaultEnabledSections();

    LogUtil::Trace(LogSection::CustomizableObject, "state ", 2);
    LogUtil::Trace(LogSection::Dialog, Unprintable());
    LogUtil::Trace(LogSection::None, Unprintable());
    // Dialog alone was not traced above, so Audio is what lets this through: one enabled section
    // is enough, and the prefix still names both.
    LogUtil::Trace(LogSection::Dialog | LogSection::Audio, "either");
    EXPECT_THAT(log.traces, ElementsAre("[CustomizableObject] state 2", "[Audio, Dialog] either"));
}

TEST(LogUtil, SectionsAreSwitchedByNameCombinationOrNumber) {
    LogCapture log;
    LogUtil::SetEnabledSections(LogSection::None);

    // Names are case-sensitive, a number is taken as a set of bits, and an entry with one unknown
    // name is refused whole, so Time stays off. Application comes from "3", as no other entry
    // names it.
    LogUtil::EnableSections(std::vector<std::string>{"Dialog", "dialog", "Bank, Enigma", "3", "Time,Nope"});
    LogUtil::DisableSections(std::vector<std::string>{"Audio"});
    EXPECT_EQ(LogUtil::enabledLogSections(),
              LogSection::Dialog | LogSection::Bank | LogSection::Enigma | LogSection::Application);
    EXPECT_THAT(log.warnings, ElementsAre("Invalid section name <dialog>", "Invalid section name <Time,Nope>"));
}

TEST(LogUtil, LinesAndErrorsNameTheirCaller) {
    LogCapture log;
    LogUtil::Warn("late", "Loader");
    // TestBody is the method into which gtest puts the body of a test.
    EXPECT_THAT(log.warnings, ElementsAre("[Loader#TestBody] late"));
    EXPECT_EQ(CreateError("Test", 1, "Sorry", "failed", "Loader")->description(), "[Loader#TestBody] failed");
}

class RecordingDiagnostics final : public IDiagnosticLog {
public:
    void LogError(std::string_view text) override { calls.push_back(Concat("error ", text)); }
    void LogWarning(std::string_view text) override { calls.push_back(Concat("warning ", text)); }
    void ErrorOccur(std::string_view text) override { calls.push_back(Concat("report ", text)); }

    std::vector<std::string> calls;
};

class InstalledMainLogger : public testing::Test {
protected:
    InstalledMainLogger() {
        ULog::SetLogger(Make<MainLogger>(diagnostics));
        Console::lineWritten().Add(_listener);
    }

    // The listener holds a pointer to this fixture, so it must leave the console before the
    // fixture's members are destroyed.
    ~InstalledMainLogger() override {
        Console::lineWritten().Remove(_listener);
        Console::SetEcho(_echo);
        ULog::SetLogger(nullptr);
    }

    // The start is itself a pattern, hence the escaped brackets that callers pass, and the match
    // covers the whole line.
    static auto Line(const std::string& start, const std::string& message) {
        return MatchesRegex(start + R"( \[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{3}, 0\] )" + message);
    }

    Ref<RecordingDiagnostics> diagnostics = Make<RecordingDiagnostics>();
    std::vector<std::string> lines;

private:
    Echo _echo = Console::SetEcho(Echo::Nothing);
    Delegate<void(LogLevel, std::string_view)> _listener = [this](LogLevel level, std::string_view line) {
        lines.push_back(Concat(level, " ", line));
    };
};

TEST_F(InstalledMainLogger, EachLevelHasItsPrefixSeverityAndListeners) {
    TestAnalytics analytics;
    ULog::Trace("a");
    ULog::Debug("b");
    ULog::Info("c");
    ULog::Warn("d");
    ULog::Error("e");
    ULog::Fatal("f");

    EXPECT_THAT(lines, ElementsAre(Line("Info", "a"), Line(R"(Info \[DEBUG\])", "b"), Line(R"(Info \[INFO\])", "c"),
                                   Line("Warning", "d"), Line("Error", "e"), Line(R"(Error \[FATAL\])", "f")));
    // Trace, debug and info stay out of diagnostics. An error is first logged and then reported,
    // and a fatal one keeps its prefix in both.
    EXPECT_THAT(diagnostics->calls,
                ElementsAre("warning d", "error e", "report e", "error [FATAL] f", "report [FATAL] f"));
    EXPECT_THAT(analytics.events, ElementsAre("ErrorOccur fatal=0", "ErrorOccur fatal=1"));
}

TEST_F(InstalledMainLogger, WorksWithoutAnalytics) {
    ULog::Warn("early");
    EXPECT_THAT(diagnostics->calls, ElementsAre("warning early"));
    // The failure line comes first, and reaches the console without passing through diagnostics.
    EXPECT_THAT(lines, ElementsAre(testing::StartsWith("Warning Analytics send failed: "), Line("Warning", "early")));
}

TEST_F(InstalledMainLogger, ARefusedErrorEventIsNotReportedAgain) {
    for (const AnalyticsResult answer : EnumValues<AnalyticsResult>()) {
        TestAnalytics analytics;
        analytics.answer = answer;
        ULog::Error("first");
        // Were the refusal itself logged as an error, a second event would show up here.
        EXPECT_THAT(analytics.events, ElementsAre("ErrorOccur fatal=0")) << EnumName(answer);
    }
}

}  // namespace
}  // namespace calverin
