/*
 * Runs the game's service inside a test engine and lets a test wait for its answers. BindAll fills
 * a new container, Connect hands over the options and opens the save, and Start authenticates
 * after that. Requests answer through callbacks, so Await steps frames until the Outcome is
 * filled. Kill drops the container and restarts the engine, but the save's folder and the time
 * stay, so a following Start finds the earlier progress.
 */
#include "game_harness/service_fixture.h"

#include "app/engine/engine_bindings.h"
#include "app/options/options_controller.h"
#include "app/time/game_clock.h"
#include "localization/localization_manager.h"
#include "outward/community/community.h"
#include "platform/device/device.h"
#include "platform/host/completion_queue.h"
#include "service/save/save_database.h"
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
    // This destroys a container from before, and with it every reference that a test took from
    // there.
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
    // The options are handed over here and not when binding, so a test can still change them
    // between the constructor and this call.
    container().Shared<IOptionsController>().SetOptions(options);
    return Ask(container().Shared<ISQLiteController>(), &ISQLiteController::Connect);
}

ResultOf<AuthResponseData> ServiceFixture::Start() {
    const Result connected = Connect();
    // If the save does not open, Auth is not called and the connection's error becomes the answer.
    return ResultOf<AuthResponseData>(connected.error() ? connected
                                                        : Ask(container().Shared<IAuthService>(), &IAuthService::Auth));
}

void ServiceFixture::Kill() {
    // The running game keeps the clock's reading in the save, as its keeper does at every move of the device's clock.
    if (const SaveConnection& connection = container().Shared<ISQLiteController>().connection()) {
        // Work in the background ends first, so that it does not use the connection during the
        // write below.
        engine().completions().FinishBackgroundWork();
        try {
            connection->SaveGameClock(container().Shared<IGameClock>().reading());
        } catch (const std::exception&) {
            // A save that refuses writes keeps the reading before, as it would in the game.
        }
    }
    const std::int64_t device = engine().time().unixMilliseconds();
    const double boot = engine().time().bootSeconds();
    _container.reset();
    RestartEngine();
    // The time is put back before BindAll, so that what it sets up already finds the device's old
    // time.
    engine().time().setUnixMilliseconds(device);
    engine().time().setBootSeconds(boot);
    BindAll();
}

ResultOf<AuthResponseData> ServiceFixture::Restart() {
    Kill();
    return Start();
}

Result ServiceFixture::Await(const Outcome& outcome) {
    StepUntil([&] { return outcome.isDone(); });
    // Reading the data needs a stored result, so this must come after the wait.
    return Result(outcome.error(), outcome.data());
}

void ServiceFixture::EditPlayer(const std::function<void(PlayerData&)>& edit) {
    SaveDatabase& database = connection();
    // The record is loaded and stored whole in one transaction, so the edit starts from the
    // current values and fields it leaves alone keep theirs.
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
    // Waiting here keeps a test from using the connection while background work still does. It
    // needs an earlier Connect, and the reference should be fetched anew after Kill.
    engine().completions().FinishBackgroundWork();
    return *Require(container().Shared<ISQLiteController>().connection(), "connection");
}

DateTime ServiceFixture::now() {
    return DateTime::FromUnixMilliseconds(container().Shared<IGameClock>().currentTimeMilliseconds());
}

void ServiceFixture::JumpClock(TimeSpan span) {
    const std::int64_t device = engine().time().unixMilliseconds();
    engine().time().setUnixMilliseconds(device + static_cast<std::int64_t>(span.totalMilliseconds()));
}

void ServiceFixture::PutClockRight() {
    // The span is the game's time minus the device's. With the game at 12:00 and the device at
    // 15:00 it is minus three hours, which takes the device back to 12:00.
    JumpClock(now() - DateTime::FromUnixMilliseconds(engine().time().unixMilliseconds()));
}

void ServiceFixture::PassRealTime(TimeSpan span) {
    engine().time().PassRealTime(span.totalSeconds());
}

}  // namespace calverin
