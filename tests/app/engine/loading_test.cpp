#include "app/engine/file_managers.h"
#include "app/engine/web_request_manager.h"
#include "app/model/application_error_code.h"
#include "app/model/load_remote_model_task.h"
#include "game_harness/managers_fixture.h"
#include "harness/http_server.h"
#include "localization/lang.h"
#include "platform/device/device.h"
#include "platform/render/sprite.h"

namespace calverin {
namespace {

using Loading = ManagersFixture;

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
    tasks[1]->Interrupt();
    EXPECT_TRUE(model->IsLoading());
    EXPECT_EQ(tasks[2]->loads, 0);

    tasks[0]->Interrupt();
    EXPECT_EQ(tasks[2]->loads, 1);
    EXPECT_EQ(tasks[3]->loads, 0);
    EXPECT_THROW(tasks[2]->OnLoadComplete(Result::Success("seven")), ArgumentException);
    tasks[2]->OnLoadComplete(Result::Success(7));
    EXPECT_TRUE(outcomes[2].succeeded() && outcomes[3].succeeded());
    EXPECT_EQ(model->data(), 7);
}

TEST_F(Loading, AFailedListIsEmptyAndFailed) {
    const auto list = Make<RemoteModelList<int>>();
    list->LoadFinished(Result::Success(std::vector{1, 2}));
    EXPECT_EQ(list->ToString(), "RemoteModelList<int>{count=2, state=Loaded}");
    list->LoadFinished(Result(Make<Error>("Test", 1)));
    EXPECT_EQ(list->ToString(), "RemoteModelList<int>{count=0, state=LoadFailed}");
}

TEST_F(Loading, ErrorPagesEmptyTextsAndUndecodableBodiesFail) {
    const Path folder = CurrentDevice().persistentDataPath();
    WriteFile(folder / "text", "hello");
    WriteFile(folder / "empty", "");
    const HttpServer server(folder);
    auto& web = Get<IWebRequestManager>();
    const Outcome text, missing, empty, picture, download;
    web.GetText(server.url() + "text", text.callback());
    web.GetText(server.url() + "missing", missing.callback());
    web.GetText(server.url() + "empty", empty.callback());
    web.GetSprite(server.url() + "text", picture.callback());
    web.DownloadFile(server.url() + "missing", folder / "video", download.callback());
    Step(2);

    EXPECT_EQ(text.data().As<std::string>(), "hello");
    for (const Outcome& failed : {missing, empty, picture, download}) {
        EXPECT_TRUE(ErrorExtension::IsWebRequestError(failed.error(), false));
    }
    EXPECT_FALSE(Get<IFileManager>().Exists(folder / "video"));
    EXPECT_THROW(Get<IFileManager>().Move(folder / "empty", folder / "text"), IoException);
}

}  // namespace
}  // namespace calverin
