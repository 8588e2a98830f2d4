/*
 * Runs the diagnostic controller and its report adapter against the local report service, which
 * leaves a report as a numbered folder with a report.json that the tests read back. The fixture
 * hands the controller its adapter and callbacks, but the controller sends nothing until its init
 * task has run. Sending is left to later frames, so a test steps the engine before it looks.
 * Report numbers start at 1, and a missing folder means that nothing was sent.
 */
#include <gmock/gmock.h>

#include "app/engine/application_manager.h"
#include "app/engine/coroutine_runner.h"
#include "app/engine/update_manager.h"
#include "base/files.h"
#include "game_harness/managers_fixture.h"
#include "platform/services/local/local_services.h"
#include "support/diagnostics/diagnostic_controller_impl.h"
#include "support/diagnostics/user_report_api.h"

namespace calverin {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class Diagnostics : public ManagersFixture {
protected:
    // The body runs after the member initialisers below, so api and controller already exist.
    // Setup alone does not start the adapter, which is why the last test can still call Init
    // itself.
    Diagnostics() {
        controller->Setup({
            .updateManager = Get<IUpdateManager>(),
            .api = api,
            .window = nullptr,
            .metadataValue = [](DiagnosticCustomMetadata key) -> std::optional<std::string> {
                // No level runs, so the values of the running level are absent.
                switch (key) {
                    case DiagnosticCustomMetadata::CurrentLevel:
                        return "4";
                    case DiagnosticCustomMetadata::BuildType:
                        return "Release";
                    // An absent value leaves its key out of deviceMetadata altogether, as the
                    // first test checks with ActiveGameState.
                    default:
                        return std::nullopt;
                }
            },
            .logGameplayHistory = [this] { ++historiesLogged; },
        });
    }

    LocalUserReports& reports() { return engine().Get<LocalServices>().userReports(); }
    bool HasReport(int number) { return exists(reports().ReportFolder(number)); }
    Json Report(int number) { return Json::Parse(ReadFile(reports().ReportFolder(number) / "report.json")); }

    static std::vector<std::pair<std::string, std::string>> Texts(const Json& record) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [name, value] : record.members()) {
            texts.emplace_back(name, value.AsString());
        }
        return texts;
    }

    Ref<EngineUserReportApi> api = Make<EngineUserReportApi>(Get<IApplicationManager>(), Get<ICoroutineRunner>());
    Ref<DiagnosticController> controller = Make<DiagnosticController>();
    int historiesLogged = 0;
};

TEST_F(Diagnostics, EventsWaitForTheServiceAndTheFirstErrorOfAFrameIsReportedOnce) {
    controller->LogWarning("early warning");
    controller->LogError("early error");
    controller->ErrorOccur("first fault");
    Step(3);
    // Frames pass, yet nothing is sent before init: the events and the fault are held, not
    // dropped.
    EXPECT_FALSE(HasReport(1));

    controller->CreateInit()->Execute();
    controller->LogWarning("later warning");
    // No frame passes between init and this fault, so the held one still comes first and takes the
    // single report; the second brings neither a report nor another gameplay history.
    controller->ErrorOccur("second fault");
    Step(5);

    ASSERT_TRUE(HasReport(1));
    EXPECT_FALSE(HasReport(2));
    EXPECT_EQ(historiesLogged, 1);
    const Json report = Report(1);
    EXPECT_EQ(report["summary"].AsString(), "first fault");
    std::vector<std::string> events;
    for (const Json& event : report["events"].items()) {
        events.push_back(event["message"].AsString());
    }
    // Events from before and after init stand in the order logged. The texts given to ErrorOccur
    // are not among them; the first one is the summary.
    EXPECT_THAT(events, ElementsAre("early warning", "early error", "later warning"));
    const auto dimensions = Texts(report["dimensions"]);
    ASSERT_EQ(dimensions.size(), 3U);
    EXPECT_THAT(dimensions[0], Pair("Type", "ErrorOccur"));
    EXPECT_EQ(dimensions[1].first, "Version");
    EXPECT_EQ(dimensions[2].first, "Platform");
    EXPECT_TRUE(report["deviceMetadata"].Has("CurrentLevel"));
    EXPECT_TRUE(report["deviceMetadata"].Has("BuildType"));
    EXPECT_FALSE(report["deviceMetadata"].Has("ActiveGameState"));
}

TEST_F(Diagnostics, AUserReportWaitsForTheServiceAndSaysWhenItHasNoEmail) {
    // The braces in the history text must come out just as they went in.
    controller->UserReport("Game history: {}", false, DiagnosticSendSpace::GameSettingsPanel, "It froze", "");
    Step(3);
    EXPECT_FALSE(HasReport(1));

    controller->CreateInit()->Execute();
    Step(5);

    ASSERT_TRUE(HasReport(1));
    const Json report = Report(1);
    EXPECT_EQ(report["summary"].AsString(),
              "User sent report:\nIt froze\nEmail: <Empty>\nFrom: GameSettingsPanel\nInfo:\nGame history: {}");
    EXPECT_EQ(report["dimensions"]["Type"].AsString(), "UserReport");
    EXPECT_EQ(historiesLogged, 0);
}

TEST_F(Diagnostics, TheAdapterStartsOnceAndSendsOneReportAtATime) {
    EXPECT_THROW(api->SendReport(DiagnosticReportType::UserReport, "early", {}, {}), InvalidOperationException);
    api->Init(150, true);
    EXPECT_THROW(api->Init(150, true), InvalidOperationException);
    // The adapter is started and idle by now, so these two calls are refused for their arguments
    // and not for its state.
    EXPECT_THROW(api->SendReport(DiagnosticReportType::None, "no type", {}, {}), ArgumentException);
    EXPECT_THROW(api->SendReport(DiagnosticReportType::UserReport, "", {}, {}), ArgumentException);

    std::vector<bool> answers;
    const auto onSent = [&](const Result& result) { answers.push_back(!result.error()); };
    api->SendReport(DiagnosticReportType::UserReport, "one", {}, onSent);
    // The refused call must not reach onSent: answers ends with two entries for three calls.
    EXPECT_THROW(api->SendReport(DiagnosticReportType::UserReport, "two", {}, onSent), InvalidOperationException);
    Step(5);
    reports().setMode(ServiceMode::Refuse);
    api->SendReport(DiagnosticReportType::UserReport, "three", {}, onSent);
    Step(5);

    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_FALSE(api->isSendingReport());
}

}  // namespace
}  // namespace calverin
