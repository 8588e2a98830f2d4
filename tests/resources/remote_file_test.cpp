#include <gmock/gmock.h>

#include "app/engine/engine_web_request_manager.h"
#include "app/options/options_controller.h"
#include "core/error_handler.h"
#include "game_harness/resource_fixture.h"
#include "harness/http_server.h"
#include "harness/test_files.h"
#include "platform/net/web_client.h"
#include "platform/video/video_player.h"
#include "presentation/video/engine_video_player.h"

namespace calverin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A server that serves the pack's remote files, of which the pack publishes those that it held when it was trusted.
class RemoteFile : public ResourceFixture {
protected:
    RemoteFile() {
        WriteFile(served / "Remote/Comics/s01c02/Origin_1.jpg", "page");
        WriteFile(served / "Remote/Video/Intro/Intro_en.mp4", "intro");
        TrustBundlesOf(served.path());
        options.assetsBaseUrl = server.url();
        ApplyOptions();
    }

    Outcome GetBinary(const std::string& path) {
        const Outcome outcome;
        Shared<IWebRequestManager>().GetBinary(server.url() + path, outcome.callback());
        StepUntil([&] { return outcome.isDone(); }, 10);
        return outcome;
    }
    Outcome Download(const std::string& path, const Path& target) {
        const Outcome outcome;
        Shared<IWebRequestManager>().DownloadFile(server.url() + path, target.string(), outcome.callback());
        StepUntil([&] { return outcome.isDone(); }, 10);
        return outcome;
    }

    TempFolder served;
    HttpServer server{served.path()};
    TempFolder kept;
};

// A folder where the kept file belongs is told as what it is, at the file's place rather than at its folder.
TEST_F(RemoteFile, AFolderWhereTheFileBelongsIsNamed) {
    const Path target = kept / "copy";
    std::filesystem::create_directories(target / "inside");
    const Outcome downloaded = Download("Remote/Comics/s01c02/Origin_1.jpg?1", target);
    ASSERT_TRUE(downloaded.error());
    const Ref<Error> fault = ErrorExtension::FindDeviceError(downloaded.error());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->code(), DeviceErrorCode::NOT_A_FILE);
    EXPECT_THAT(fault->description(), testing::EndsWith(" " + target.string()));
    EXPECT_THAT(FilesBelow(kept.path()), IsEmpty());
}

TEST_F(RemoteFile, OnlyTheFileThatThePackPublishesIsUsedOrKept) {
    WriteFile(served / "Remote/Video/Intro/Intro_ru.mp4", "made later");
    WriteFile(served / "Remote/Video/Intro/Intro_en.mp4", "forged intro");
    WriteFile(served / "Streaming/notes.txt", "not a remote file");
    const struct {
        const char* path;
        const char* refusal;
    } cases[] = {
        {"Remote/Comics/s01c02/Origin_1.jpg?1", nullptr},
        {"Streaming/notes.txt", "publishes no digest of its remote file \"http://"},
        {"Remote/Video/Intro/Intro_en.mp4?1", "is not the one that the pack publishes"},
        {"Remote/Video/Intro/Intro_ru.mp4?1",
         "publishes no digest of its remote file \"Remote/Video/Intro/Intro_ru.mp4\""},
    };
    for (const auto& [path, refusal] : cases) {
        const Outcome fetched = GetBinary(path);
        const Path target = kept / "copy";
        WriteFile(target, "earlier");
        const Outcome downloaded = Download(path, target);
        if (!refusal) {
            EXPECT_FALSE(fetched.error()) << path;
            EXPECT_EQ(ReadFile(target), fetched.data().As<std::string>()) << path;
            continue;
        }
        for (const Outcome* outcome : {&fetched, &downloaded}) {
            ASSERT_TRUE(outcome->error()) << path;
            EXPECT_TRUE(ErrorExtension::IsWebRequestError(outcome->error(), false)) << path;
            EXPECT_THAT(outcome->error()->description(), HasSubstr(refusal)) << path;
        }
        EXPECT_EQ(ReadFile(target), "earlier") << path;
        EXPECT_THAT(FilesBelow(kept.path()), testing::ElementsAre("copy")) << path;
    }
}

// A page that crawls would take hours: it fails as any request that the network failed, two minutes in, whether it is
// fetched or downloaded, and a copy kept from before stays as it was. The times are of the engine's real time, which
// the server's clock follows.
TEST_F(RemoteFile, APageThatCrawlsFailsWithinMinutesAndLeavesTheKeptCopy) {
    constexpr std::string_view kPage = "Remote/Comics/s01c02/Origin_2.jpg";
    WriteFile(served / kPage, std::string(1'000'000, 'p'));
    TrustBundlesOf(served.path());
    server.SetPace(std::string(kPage), {.shape = HttpServer::Pace::Shape::Sized, .stretches = {{1'000, 0}}});
    engine().Get<platform::WebClient>().setWaitsForAnswers(false);
    const Path target = kept / "copy";
    WriteFile(target, "earlier");
    const std::string url = Concat(server.url(), kPage, "?1");
    const Outcome fetched;
    const Outcome downloaded;
    const double start = engine().time().realtimeSinceStartup();
    server.SetClock(start);
    Shared<IWebRequestManager>().GetBinary(url, fetched.callback());
    Shared<IWebRequestManager>().DownloadFile(url, target.string(), downloaded.callback());
    while (!(fetched.isDone() && downloaded.isDone()) && engine().time().realtimeSinceStartup() - start < 200) {
        Step();
        server.SetClock(engine().time().realtimeSinceStartup());
    }
    EXPECT_NEAR(engine().time().realtimeSinceStartup() - start, 121, 1);
    for (const Outcome* outcome : {&fetched, &downloaded}) {
        ASSERT_TRUE(outcome->error());
        EXPECT_TRUE(ErrorExtension::IsWebRequestError(outcome->error(), false));
        EXPECT_THAT(outcome->error()->description(), HasSubstr("too slow"));
    }
    EXPECT_EQ(ReadFile(target), "earlier");
    EXPECT_THAT(FilesBelow(kept.path()), testing::ElementsAre("copy"));
}

// A downloaded copy that another program replaces is refused when it is read, as it would be from the server.
TEST_F(RemoteFile, AKeptCopyIsCheckedWhenItIsRead) {
    const Path copy = kept / "Video/Intro_en.mp4";
    ASSERT_FALSE(Download("Remote/Video/Intro/Intro_en.mp4?1", copy).error());
    const std::string uri = Shared<IWebRequestManager>().PathToAbsoluteUri(copy.string());
    const auto read = [&] {
        const Outcome outcome;
        Shared<IWebRequestManager>().GetBinary(uri, outcome.callback());
        StepUntil([&] { return outcome.isDone(); }, 10);
        return outcome;
    };
    EXPECT_EQ(read().data().As<std::string>(), "intro");

    WriteFile(copy, "forged intro");
    const Outcome forged = read();
    ASSERT_TRUE(forged.error());
    EXPECT_THAT(forged.error()->description(), HasSubstr("is not the one that the pack publishes"));
}

// Until the options are loaded, no address of the network is known to be the pack's.
TEST_F(RemoteFile, NothingOfTheNetworkIsUsedBeforeTheOptionsAreLoaded) {
    const auto unloaded = Make<OptionsController>();
    const auto manager = Make<EngineWebRequestManager>(*unloaded);
    const Outcome fetched;
    manager->GetBinary(server.url() + "Remote/Comics/s01c02/Origin_1.jpg?1", fetched.callback());
    StepUntil([&] { return fetched.isDone(); }, 10);
    ASSERT_TRUE(fetched.error());
    EXPECT_THAT(fetched.error()->description(), HasSubstr("publishes no digest of its remote file \"http://"));
}

// A player that fetches the video itself checks it as well, before it reads it.
TEST_F(RemoteFile, AVideoPlayedFromTheServerIsCheckedFirst) {
    WriteFile(served / "Remote/Video/Intro/Intro_en.mp4", "forged intro");
    const auto player = Make<EngineVideoPlayer>(scene().Create("Intro")->AddComponent<VideoPlayer>());
    std::optional<ResultOf<Ref<IVideoPlayer>>> prepared;
    Shared<IWebRequestManager>().GetVideoClip(player, server.url() + "Remote/Video/Intro/Intro_en.mp4?1",
                                              [&](const ResultOf<Ref<IVideoPlayer>>& result) { prepared = result; });
    StepUntil([&] { return prepared.has_value(); }, 10);
    ASSERT_TRUE(prepared->error());
    EXPECT_THAT(prepared->error()->description(), HasSubstr("is not the one that the pack publishes"));
    EXPECT_FALSE(player->isPrepared());
}

// An address of the network that is not below the pack's remote folder is refused, and so is every one while the
// pack's address is not known: nothing is published of it.
TEST(RemoteFileToCheck, IsTheFileOfThePackThatAnAddressBelowItsRemoteFolderNames) {
    const struct {
        const char* uri;
        const char* base;
        std::optional<std::string> file;
    } cases[] = {
        {"http://host/pack/Remote/Video/Intro/Intro_en.mp4?1", "http://host/pack/", "Remote/Video/Intro/Intro_en.mp4"},
        {"https://host/Remote/Comics/s01c02/Origin%201.jpg#x", "https://host/", "Remote/Comics/s01c02/Origin 1.jpg"},
        {"http://host/a b/Remote/x.jpg", "http://host/a b/", "Remote/x.jpg"},
        {"http://host/pack/Bundles/62/Android/assets", "http://host/pack/",
         "http://host/pack/Bundles/62/Android/assets"},
        {"http://other/pack/Remote/x.jpg", "http://host/pack/", "http://other/pack/Remote/x.jpg"},
        {"http://host/Remote/x.jpg", "", "http://host/Remote/x.jpg"},
        {"http://host/Remote/x.jpg", "/pack/", "http://host/Remote/x.jpg"},
        {"file:///pack/Remote/x.jpg", "file:///pack/", std::nullopt},
        {"/pack/Remote/x.jpg", "http://host/", std::nullopt},
        {"/pack/Remote/x.jpg", "", std::nullopt},
    };
    for (const auto& [uri, base, file] : cases) {
        EXPECT_EQ(RemoteFileToCheck(uri, base), file) << uri;
    }
}

}  // namespace
}  // namespace calverin
