#include "game_harness/service_fixture.h"

#include "app/engine/engine_bindings.h"
#include "app/options/options_controller.h"
#include "localization/localization_manager.h"
#include "outward/community/community.h"
#include "platform/device/device.h"
#include "platform/host/completion_queue.h"
#include "service/save/sqlite_controller.h"
#include "service/service_bindings.h"

namespace calverin {

ServiceFixture::ServiceFixture() {
    options.startCash = 1000;
    options.maxLevel = 100;
    options.seasonsCount = 1;
    options.lastSeasonChapterNum = {4};
    options.supportUrl = options.applicationAndroidUrl = "https://example.com/";
    options.communities.emplace();
    BindAll();
}

void ServiceFixture::BindAll() {
    IDependencyContrainer& all = *_container.emplace();
    RegisterEngineBehaviours(engine().behaviours());
    BindEngineManagers(all);
    BindEngineControllers(all);
    all.BindTo<ICommunityFactory>(Make<CommunityFactory>(*LocalizationManager::instance()));
    BindOptionsFactory(all);
    BindService(all);
    SetupOptionsController(all);
    SetupTimeController(all);
    SetupSQLiteController(all);
}

Result ServiceFixture::Connect() {
    container().Shared<IOptionsController>().SetOptions(options);
    return Ask(container().Shared<ISQLiteController>(), &ISQLiteController::Connect);
}

ResultOf<AuthResponseData> ServiceFixture::Start() {
    const Result connected = Connect();
    return ResultOf<AuthResponseData>(connected.error() ? connected
                                                        : Ask(container().Shared<IAuthService>(), &IAuthService::Auth));
}

void ServiceFixture::Kill() {
    const DateTime time = now();
    _container.reset();
    RestartEngine();
    engine().time().setUnixMilliseconds(time.unixMilliseconds());
    BindAll();
}

ResultOf<AuthResponseData> ServiceFixture::Restart() {
    Kill();
    return Start();
}

Result ServiceFixture::Await(const Outcome& outcome) {
    StepUntil([&] { return outcome.isDone(); });
    return Result(outcome.error(), outcome.data());
}

void ServiceFixture::EditPlayer(const std::function<void(PlayerData&)>& edit) {
    SaveDatabase& database = connection();
    database.InTransaction([&] {
        PlayerData player = database.LoadPlayerData();
        edit(player);
        database.SavePlayerData(player);
    });
}

SaveFile ServiceFixture::save() const {
    return SaveFile(CurrentDevice().internalPath() / SaveDatabase::kFileName);
}

SaveDatabase& ServiceFixture::connection() {
    engine().completions().FinishBackgroundWork();
    return *Require(container().Shared<ISQLiteController>().connection(), "connection");
}

DateTime ServiceFixture::now() {
    return DateTime::FromUnixMilliseconds(engine().time().unixMilliseconds());
}

void ServiceFixture::JumpClock(TimeSpan span) {
    engine().time().setUnixMilliseconds((now() + span).unixMilliseconds());
}

}  // namespace calverin
