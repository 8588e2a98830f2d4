#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/date_time.h"
#include "game_harness/resource_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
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

TEST_F(BundleLoad, ARequestUnderWayIsNotTakenForOneThatNeverStarted) {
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

// Whether or not the answer announces its size, a bundle that keeps coming is not taken for one that never started;
// one that comes so slowly that it would take more than ten more minutes fails within minutes, as a failed request
// does, without being sent again. The times are of the engine's real time, which the server's clock follows.
TEST_F(BundleLoad, ABundleThatKeepsComingArrivesAndOneThatCrawlsFailsWithinMinutes) {
    using Shape = HttpServer::Pace::Shape;
    // Of no pattern, so that the bundle is as large as its entry; a 1 MB bundle at 20 kB/s takes 50 s.
    std::string noise(1'000'000, '\0');
    std::uint32_t state = 1;
    for (char& byte : noise) {
        state = state * 1'664'525U + 1'013'904'223U;
        byte = static_cast<char>(state >> 24);
    }
    WriteBundle(folder / "large", {.name = "large", .scenes = {}, .aliases = {}}, {{"Assets/Noise.bytes", noise}});
    TrustBundlesOf(served.path());
    const struct {
        const char* answer;
        Shape shape;
        double bytesPerSecond;
        bool arrives;
        double seconds;
    } cases[] = {
        {"chunked", Shape::Chunked, 20'000, true, 50},
        {"without a size", Shape::Unsized, 20'000, true, 50},
        {"with its size", Shape::Sized, 20'000, true, 50},
        // After two minutes, the rest would take a quarter of an hour or more.
        {"with its size", Shape::Sized, 1'000, false, 121},
        {"chunked", Shape::Chunked, 1'000, false, 121},
        // Judged by the size that the pack gives, 760 kB would take 380 s more; of no known size, it would be too slow.
        {"chunked", Shape::Chunked, 2'000, true, 500},
    };
    engine().Get<WebClient>().setWaitsForAnswers(false);
    for (const auto& [answer, shape, bytesPerSecond, arrives, seconds] : cases) {
        const std::string shown = Concat(answer, " at ", bytesPerSecond, " B/s");
        CachedBundles().ClearAllCachedVersions("large");
        server.SetPace("Bundles/62/Android/large", {.shape = shape, .stretches = {{bytesPerSecond, 0}}});
        const std::size_t before = RequestsFor("large");
        const double start = engine().time().realtimeSinceStartup();
        server.SetClock(start);
        const Outcome outcome(resources().CreateLoadAssetBundle("large", true));
        while (!outcome.isDone() && engine().time().realtimeSinceStartup() - start < 600) {
            Step();
            server.SetClock(engine().time().realtimeSinceStartup());
        }
        ASSERT_TRUE(outcome.isDone()) << shown;
        EXPECT_NEAR(engine().time().realtimeSinceStartup() - start, seconds, 1) << shown;
        EXPECT_EQ(RequestsFor("large"), before + 1) << shown;
        if (arrives) {
            EXPECT_TRUE(outcome.succeeded()) << shown;
        } else {
            EXPECT_EQ(outcome.code(), ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR) << shown;
            EXPECT_THAT(outcome.error()->description(), HasSubstr("too slow")) << shown;
        }
    }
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
