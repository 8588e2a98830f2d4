/*
 * Carries out the console commands that concern the application as a whole: time scale,
 * preferences, remote settings, device facts, test errors and a copy of the save database.
 * Services are looked up when a command runs, so no state is kept here between calls. Require
 * throws out of the command when a service is not bound, while Find gives null and lets the
 * command log that and stop. The database copy takes the most steps: a stored preference picks the
 * folder, the file is looked for, and a finished copy then takes its final name.
 */
#include "app/engine/application_manager.h"
#include "app/engine/coroutine_runner.h"
#include "app/engine/device_managers.h"
#include "app/engine/file_managers.h"
#include "app/settings/player_prefs.h"
#include "app/settings/remote_settings_manager.h"
#include "base/files.h"
#include "core/log.h"
#include "core/poolable.h"
#include "debug/commands/commands.h"
#include "platform/host/engine.h"
#include "resources/resource_controller.h"
#include "service/save/save_database.h"
#include "support/performance/performance_controller.h"

namespace calverin::debug {

namespace {

// Suspends once before it throws, so the exception comes out of the resumed coroutine and not out
// of the command that started it.
Routine ThrowOnNextFrame() {
    co_await Wait{};
    throw InvalidOperationException("Test exception");
}

/// Through SQLite, since the game may be writing the file.
void CopyDatabase(const Path& source, const Path& destination) {
    // The copy grows under a name of its own, `x.db.part` for `x.db`, so a failure halfway never
    // leaves a broken file at `destination`.
    const Path unfinished = destination.string() + ".part";
    std::filesystem::create_directories(destination.parent_path());
    // SQLite refuses to vacuum into a file that already has content, so what an interrupted copy
    // left must go first. Removing a file that is not there is no error.
    std::filesystem::remove(unfinished);
    Database(source).Query("VACUUM INTO ?", {unfinished.string()});
    // Replaces an earlier copy in one step; both names are in the same folder, so no data moves
    // between file systems.
    std::filesystem::rename(unfinished, destination);
}

}  // namespace

void ApplicationCommand::SetTimeScale(float scale) {
    Engine::Current().time().setTimeScale(scale);
}

void ApplicationCommand::AutoPoolableStats() {
    Require<IAutoPoolablePool>().LogStats();
}

// The key that SaveDb reads goes too, so SaveDb stops with an error until the key is written
// again.
void ApplicationCommand::ResetPrefs() {
    Require<IPlayerPrefs>().DeleteAll();
    ULog::Info("PlayerPrefs reset success");
}

void ApplicationCommand::ReloadRemoteSettings() {
    Require<IRemoteSettingsManager>().ForceUpdate();
}

void ApplicationCommand::ShowPerformanceType() {
    auto& device = Require<IPerformanceController>();
    ULog::Info(Concat("Performance device type\nHighEndDevice: ", device.IsHighEndDevice(), "\nMidEndOrHigherDevice: ",
                      device.IsMidEndOrHigherDevice(), "\nLowEndDevice: ", device.IsLowEndDevice(),
                      "\nLowCriticalDevice: ", device.IsLowCriticalDevice()));
}

void ApplicationCommand::SleepTimeout(int seconds) {
    // Below 0 the screen never sleeps, 0 hands the choice back to the system, and a positive
    // number is taken as it is: -5 gives kNeverSleep, 30 gives 30.
    const int timeout = seconds < 0 ? Device::kNeverSleep : seconds == 0 ? Device::kSystemSleepTimeout : seconds;
    ULog::Info(Concat("Set sleep timeout: ", timeout, " s"));
    Require<IScreenManager>().setSleepTimeoutSeconds(timeout);
}

void ApplicationCommand::LogError() {
    ULog::Error("Тест отправки отчета об ошибке без скриншота.");
}

void ApplicationCommand::Performance() {
    ULog::Info(Concat("Device performance: ", Require<IPerformanceController>().currentPerformance().reducedValue));
}

void ApplicationCommand::ResourceVariant() {
    ULog::Info(Concat("Current resource variant: ", Require<IResourceController>().resourceVariant()));
}

void ApplicationCommand::DiagonalInches() {
    ULog::Info(Concat("Diagonal size: ", Require<IPerformanceController>().GetDiagonalInches(), " inch."));
}

void ApplicationCommand::HandheldDeviceType() {
    ULog::Info(Concat("Handheld device type: ", Require<IPerformanceController>().GetHandheldType()));
}

void ApplicationCommand::InvokeException() {
    // Looked up with Find, so that a missing runner is logged and cannot be mistaken for the test
    // exception.
    ICoroutineRunner* const routines = Find<ICoroutineRunner>();
    if (!routines) {
        return ULog::Error("Не удалось получить исполнитель сопроцедур.");
    }
    routines->InvokeCoroutine(ThrowOnNextFrame());
}

void ApplicationCommand::SaveDb() {
    const IPlayerPrefs* const prefs = Find<IPlayerPrefs>();
    if (!prefs) {
        return ULog::Error("playerPrefs is not exists");
    }
    if (!prefs->HasKey(SaveDatabase::kUseInternalKey)) {
        return ULog::Error("Data base storage path is not defined");
    }
    const IApplicationManager* const applicationManager = Find<IApplicationManager>();
    if (!applicationManager) {
        return ULog::Error("applicationManager is not exists");
    }
    const IApplicationManager& folders = *applicationManager;
    Path folder;
    try {
        // Only the value 1 means the internal folder; any other number means the persistent one.
        folder = prefs->GetInt(SaveDatabase::kUseInternalKey) == 1 ? folders.GetInternalPath()
                                                                   : folders.persistentDataPath();
    } catch (const std::exception& error) {
        return ULog::Error(Concat("Get android internal storage path failed with exception <", error, ">"));
    }

    const Path source = folder / SaveDatabase::kFileName;
    // The copy goes below the persistent folder whichever folder the source is in, so the two
    // paths differ.
    const Path destination = Path(folders.persistentDataPath()) / "sdcard" / SaveDatabase::kFileName;
    if (!Require<IFileManager>().Exists(source)) {
        return ULog::Info(Concat("Source db file at ", source.string(), " doesn't exist!"));
    }
    try {
        CopyDatabase(source, destination);
        ULog::Info(Concat("Db copied to: ", destination.string()));
    } catch (const std::exception& error) {
        ULog::Error(Concat("Fail to copy db: ", error));
    }
}

}  // namespace calverin::debug
