/*
 * Starts model loads, web requests and a video preparation and checks how each one ends, mostly in
 * failure. The web tests first write files into the persistent data folder, start their requests
 * with a callback, let frames pass with Step(2) and only then read what the callback stored. An
 * HttpServer over that same folder gives the answers that need a status, such as a missing page or
 * a server error. The model tests need no frames, because they hand in the results themselves.
 */
#include "app/engine/file_managers.h"
#include "app/engine/web_request_manager.h"
#include "app/model/application_error_code.h"
#include "app/model/load_remote_model_task.h"
#include "game_harness/managers_fixture.h"
#include "harness/http_server.h"
#include "localization/lang.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/render/sprite.h"
#include "platform/video/video_player.h"
#include "presentation/video/engine_video_player.h"

namespace calverin {
namespace {

using Loading = ManagersFixture;

// Counts the loads it is asked for and finishes none, so the test decides when a result arrives
// and through which task. OnLoadComplete is made public for that.
class LoadNumberTask final : public LoadRemoteModelTaskBase<RemoteModelOf<int>> {
public:
    explicit LoadNumberTask(const Ref<RemoteModelOf<int>>& model) : LoadRemoteModelTaskBase(model) {}
    using LoadRemoteModelTaskBase::OnLoadComplete;

    int loads = 0;

private:
    std::string_view errorDomain() const override { return ApplicationErrorCode::kDomain; }
    void LoadModel() override { ++loads; }
    void FailOnLoadFailed(const Ref<Error>& cause) override { FailWith(1, "No number", Lang::errorTitle, cause); }
};

TEST_F(Loading, AWaitingTaskTakesAnAbandonedLoadOverAndALeavingOneChangesNothing) {
    const auto model = Make<RemoteModelOf<int>>();
    std::vector<Ref<LoadNumberTask>> tasks;
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 4; ++i) {
        outcomes.emplace_back(tasks.emplace_back(Make<LoadNumberTask>(model)));
    }
    // Task 1 only waits for the load that task 0 holds, so its leaving neither ends the loading
    // nor starts another load.
    tasks[1]->Interrupt();
    EXPECT_TRUE(model->IsLoading());
    EXPECT_EQ(tasks[2]->loads, 0);

    // The holder leaves and the load passes to the next task still waiting. Task 1 is gone, so
    // task 2 loads once and task 3 goes on waiting.
    tasks[0]->Interrupt();
    EXPECT_EQ(tasks[2]->loads, 1);
    EXPECT_EQ(tasks[3]->loads, 0);
    // A text for a model of int is refused by a throw and leaves the load open, so the 7 can still
    // complete it for tasks 2 and 3.
    EXPECT_THROW(tasks[2]->OnLoadComplete(Result::Success("seven")), ArgumentException);
    tasks[2]->OnLoadComplete(Result::Success(7));
    EXPECT_TRUE(outcomes[2].succeeded() && outcomes[3].succeeded());
    EXPECT_EQ(model->data(), 7);
}

TEST_F(Loading, AFailedListIsEmptyAndFailed) {
    const auto list = Make<RemoteModelList<int>>();
    list->LoadFinished(Result::Success(std::vector{1, 2}));
    EXPECT_EQ(list->ToString(), "RemoteModelList<int>{count=2, state=Loaded}");
    // The failure drops the items of the earlier success, so the count goes from 2 to 0.
    list->LoadFinished(Result(Make<Error>("Test", 1)));
    EXPECT_EQ(list->ToString(), "RemoteModelList<int>{count=0, state=LoadFailed}");
}

// A file of this machine, and an answer of the server: what the network brings from anywhere but the pack's remote
// files is refused anyway.
TEST_F(Loading, ErrorPagesEmptyTextsAndUndecodableBodiesFail) {
    const Path folder = CurrentDevice().persistentDataPath();
    WriteFile(folder / "text", "hello");
    WriteFile(folder / "empty", "");
    const HttpServer server(folder);
    auto& web = Get<IWebRequestManager>();
    const Outcome text, missing, empty, picture, download;
    web.GetText(ToAbsoluteUrl((folder / "text").string()), text.callback());
    web.GetText(server.url() + "missing", missing.callback());
    web.GetText(ToAbsoluteUrl((folder / "empty").string()), empty.callback());
    web.GetSprite(ToAbsoluteUrl((folder / "text").string()), picture.callback());
    // The body of an error page must not end up as the video, hence the check below that no such
    // file exists.
    web.DownloadFile(server.url() + "missing", folder / "video", download.callback());
    Step(2);

    EXPECT_EQ(text.data().As<std::string>(), "hello");
    for (const Outcome& failed : {missing, empty, picture, download}) {
        EXPECT_TRUE(ErrorExtension::IsWebRequestError(failed.error(), false));
    }
    EXPECT_FALSE(Get<IFileManager>().Exists(folder / "video"));
    // Move does not overwrite: the target "text" exists, so it throws.
    EXPECT_THROW(Get<IFileManager>().Move(folder / "empty", folder / "text"), IoException);
}

TEST_F(Loading, AFailedBinaryNamesItsAddressAndTheServersAnswer) {
    const Path folder = CurrentDevice().persistentDataPath();
    WriteFile(folder / "data", "bytes");
    HttpServer server(folder);
    // The file exists, so the failure can come only from the fault set here.
    server.SetFault("data", HttpServer::Fault::ServerError);
    const Outcome failed;
    Get<IWebRequestManager>().GetBinary(server.url() + "data", failed.callback());
    Step(2);
    ASSERT_TRUE(failed.error());
    EXPECT_EQ(failed.error()->description(),
              Concat("WebRequestManager#GetBinary(", server.url(), "data) failed. Error : HTTP error 500"));
}

TEST_F(Loading, AVideoIsPreparedFromItsBarePathOneRequestAPlayerAtATime) {
    auto& web = Get<IWebRequestManager>();
    const Ref<VideoPlayer> engineVideo = scene().Create("Intro")->AddComponent<VideoPlayer>();
    const auto player = Make<EngineVideoPlayer>(engineVideo);
    const Path missing = CurrentDevice().persistentDataPath() / "Temp" / "intro.mp4";
    std::optional<ResultOf<Ref<IVideoPlayer>>> prepared;
    const DidCompleteWith<Ref<IVideoPlayer>> onPrepared = [&](const ResultOf<Ref<IVideoPlayer>>& result) {
        prepared = result;
    };
    web.GetVideoClip(player, web.PathToAbsoluteUri(missing.string()), onPrepared);
    EXPECT_EQ(engineVideo->url(), missing.string());
    // The first request is still pending until the frames pass, so this check has to come before
    // Step.
    EXPECT_THROW(web.GetVideoClip(player, "file:///other.mp4", onPrepared), ArgumentException);
    Step(2);

    ASSERT_TRUE(prepared && prepared->error());
    EXPECT_TRUE(ErrorExtension::IsWebRequestError(prepared->error(), false));
    EXPECT_TRUE(prepared->error()->description().starts_with("WebRequestManager#GetVideoClip failed. Error: "));
    // The result carries the player even when it holds an error.
    EXPECT_EQ(prepared->data().As<Ref<IVideoPlayer>>(), player);
    // The failed preparation stays pending, so the player takes no further request.
    EXPECT_THROW(player->Play(onPrepared), InvalidOperationException);
}

}  // namespace
}  // namespace calverin
