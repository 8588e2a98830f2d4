#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/date_time.h"
#include "game_harness/resource_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_format.h"
#include "platform/device/device.h"
#include "platform/net/web_client.h"
#include "resources/resource_task.h"

namespace calverin {
namespace {

using testing::HasSubstr;

class BundleLoad : public ResourceFixture {
protected:
    BundleLoad() {
        std::filesystem::create_directories(folder);
        WriteBundle(folder / "present", {.name = "present", .scenes = {}, .aliases = {}}, {});
        TrustBundlesOf(served.path());
        options.assetsBaseUrl = server.url();
        ApplyOptions();
    }

    Outcome Load(const std::string& name, bool takeContent, double timeoutSeconds = 10) {
        return Await(resources().CreateLoadAssetBundle(name, takeContent), timeoutSeconds);
    }
    std::size_t RequestsFor(const std::string& name) const {
        const std::vector<std::string> asked = server.requests();
        return std::count(asked.begin(), asked.end(), "Bundles/62/Android/" + name);
    }

    TempFolder served;
    const Path folder = served / "Bundles/62/Android";
    HttpServer server{served.path()};
};

TEST_F(BundleLoad, ARequestThatFailsFailsTheLoadAtOnceWhetherOrNotItTakesTheBundle) {
    WriteFile(folder / "erring", "x");
    server.SetFault("Bundles/62/Android/erring", HttpServer::Fault::ServerError);
    const struct {
        const char* name;
        bool takeContent;
    } cases[] = {{"absent", false}, {"absent", true}, {"erring", false}, {"erring", true}};
    for (const auto& [name, takeContent] : cases) {
        const std::size_t before = RequestsFor(name);
        const Outcome outcome = Load(name, takeContent);
        ASSERT_TRUE(outcome.error()) << name << " " << takeContent;
        EXPECT_EQ(outcome.code(), ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR) << name << " " << takeContent;
        EXPECT_THAT(outcome.error()->description(), HasSubstr("Can't get content because of request error: "));
        EXPECT_EQ(RequestsFor(name), before + 1) << name << " " << takeContent;
    }
}

// What arrives whole but is no bundle may be mended by the server: it is fetched again 5 s and then 10 s later, and
// after the third attempt the load fails as its attempts do, taking the bundle or not.
TEST_F(BundleLoad, ADownloadThatIsNoBundleIsFetchedThreeTimesAndThenFails) {
    WriteFile(folder / "junk", "This is no zip file.");
    for (const bool takeContent : {false, true}) {
        const std::size_t before = RequestsFor("junk");
        const Outcome outcome(resources().CreateLoadAssetBundle("junk", takeContent));
        for (const auto& [seconds, fetches] : {std::pair{4.5, 1U}, {1.0, 2U}, {9.0, 2U}}) {
            StepSeconds(seconds);
            EXPECT_FALSE(outcome.isDone()) << takeContent << " " << fetches;
            EXPECT_EQ(RequestsFor("junk"), before + fetches) << takeContent;
        }
        StepSeconds(1.5);
        EXPECT_EQ(RequestsFor("junk"), before + 3) << takeContent;
        ASSERT_TRUE(outcome.isDone()) << takeContent;
        EXPECT_EQ(outcome.code(), ResourceErrorCode::LOAD_FAILED) << takeContent;
        EXPECT_EQ(outcome.error()->description(), "Get bundle content failed") << takeContent;
    }
}

TEST_F(BundleLoad, TheBundleIsGivenOnlyWhenItIsTaken) {
    const Outcome cached = Load("present", false);
    ASSERT_TRUE(cached.succeeded());
    EXPECT_FALSE(cached.data());
    EXPECT_FALSE(Assets().FindHeld("present"));

    const Outcome taken = Load("present", true);
    ASSERT_TRUE(taken.succeeded());
    EXPECT_EQ(taken.data().As<Ref<AssetBundle>>()->name(), "present");
}

TEST_F(BundleLoad, AnotherPlatformHasNoBundles) {
    CurrentDevice().profile().platform = RuntimePlatform::Unknown;
    const Outcome outcome = Load("present", true);
    EXPECT_EQ(outcome.code(), ResourceErrorCode::UNKNOWN);
    EXPECT_THAT(outcome.error()->description(), HasSubstr("Unsupported platform: Unknown"));
    EXPECT_EQ(RequestsFor("present"), 0U);
}

TEST_F(BundleLoad, ARequestUnderWayIsNeverTimedOut) {
    WriteFile(folder / "slow", std::string(4096, 'x'));
    server.SetFault("Bundles/62/Android/slow", HttpServer::Fault::Stall);
    engine().Get<WebClient>().setWaitsForAnswers(false);
    const Ref<IProgressTask> load = resources().CreateLoadAssetBundle("slow", true);
    const Outcome outcome(load);
    StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return load->progress() > 0;
    });
    StepSeconds(40);
    EXPECT_FALSE(outcome.isDone());
    EXPECT_EQ(RequestsFor("slow"), 1U);
    load->Interrupt();
}

TEST_F(BundleLoad, ARequestThatNeverStartsIsSentAgainThreeTimesAndThenFails) {
    server.SetFault("Bundles/62/Android/present", HttpServer::Fault::Silent);
    engine().Get<WebClient>().setWaitsForAnswers(false);
    const Outcome outcome(resources().CreateLoadAssetBundle("present", true));
    const auto stepUntilAsked = [&](std::size_t count) {
        StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return RequestsFor("present") >= count;
        });
    };

    // Each request is given up 30 s after it was sent, and sent again 5 s later.
    for (std::size_t sent = 1; sent <= 4; ++sent) {
        stepUntilAsked(sent);
        StepSeconds(20);
        EXPECT_FALSE(outcome.isDone()) << sent;
        EXPECT_EQ(RequestsFor("present"), sent);
        StepSeconds(sent < 4 ? 16 : 11);
    }
    EXPECT_EQ(outcome.code(), ResourceErrorCode::LOAD_FAILED);
    EXPECT_EQ(outcome.error()->description(), "Send request failed");
    EXPECT_EQ(RequestsFor("present"), 4U);
}

// A clock set back while a request waits to start leaves its wait to the game's clock, which goes on in real time: the
// request is given up 30 s after it was sent, not once the clock has caught up a day or a year later.
TEST_F(BundleLoad, ARequestThatNeverStartsIsGivenUpThroughAClockSetBack) {
    server.SetFault("Bundles/62/Android/present", HttpServer::Fault::Silent);
    engine().Get<WebClient>().setWaitsForAnswers(false);
    for (const TimeSpan back : {TimeSpan::FromDays(1), TimeSpan::FromDays(365)}) {
        const std::size_t before = RequestsFor("present");
        const Ref<IProgressTask> load = resources().CreateLoadAssetBundle("present", true);
        const Outcome outcome(load);
        StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return RequestsFor("present") > before;
        });
        StepSeconds(10);
        auto& clock = engine().time();
        clock.setUnixMilliseconds(clock.unixMilliseconds() - static_cast<std::int64_t>(back.totalMilliseconds()));
        StepSeconds(15);
        EXPECT_EQ(RequestsFor("present"), before + 1) << back.days();
        StepSeconds(11);
        StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return RequestsFor("present") > before + 1;
            },
            2);
        EXPECT_EQ(RequestsFor("present"), before + 2)
            << "sent again after a clock set back by " << back.days() << " days";
        EXPECT_FALSE(outcome.isDone());
        load->Interrupt();
    }
}

}  // namespace
}  // namespace calverin
