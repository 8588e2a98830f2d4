#include <sys/resource.h>

#include <cmath>
#include <fstream>
#include <iostream>

#include "app/time/time_manager.h"
#include "base/files.h"
#include "base/time_zone.h"
#include "economy/lives/lives_due.h"
#include "game_harness/save_file.h"
#include "harness/test_files.h"
#include "match3/level/file/level_file.h"
#include "match3/level/file/level_text.h"
#include "platform/net/web_client.h"
#include "platform/services/local/local_notifications.h"
#include "platform/services/local/local_services.h"
#include "playtest/driver/commands.h"

namespace calverin::playtest {

namespace {

template <class Enum>
Enum ReadEnum(const ScriptValue& name) {
    if (const std::optional<Enum> value = ParseEnum<Enum>(name.AsText())) {
        return *value;
    }
    throw ArgumentException(Concat("There is no ", ShortName<Enum>(), " named \"", name.AsText(), "\"."));
}

/// As the save stores it.
std::string ReadSaveText(const ScriptValue& value) {
    return std::holds_alternative<bool>(value.variant()) ? SaveRecordUtil::GetValueForSave(value.AsBool())
                                                         : value.AsText();
}

/// The game's clock: the running game's, or, while the game is closed, what the next start is to show by the rule that
/// the game's clock keeps within one run of the machine: a start goes on in real time from what the game's clock
/// showed as the last run ended, or from the phone's clock where that is later or the save holds no reading. After a
/// restart of the machine, which only the save's reading can tell of, the phone's clock.
DateTime GameNow(const Session& session, const SaveFile& save) {
    if (session.isRunning()) {
        return session.Shared<ITimeManager>().currentTime();
    }
    std::int64_t now = session.now();
    const bool hasReading =
        std::filesystem::exists(save.path()) && !save.Rows("SELECT 1 FROM settings WHERE key = 'gameClock'").empty();
    if (const auto& atEnd = session.gameClockAtEnd(); atEnd && hasReading) {
        const auto real = static_cast<std::int64_t>(std::llround(session.bootSeconds() * 1000));
        now = std::max(now, atEnd->game + (real - atEnd->real));
    }
    return DateTime::FromUnixMilliseconds(now);
}

DateTime TimeAfter(const Session& session, const SaveFile& save, int seconds) {
    return GameNow(session, save) + TimeSpan::FromSeconds(seconds);
}

/// In the form of the query `Player`, for what the two share, and whether a life has come due that the save does not
/// count yet: the service counts it when it next loads the record.
Json DescribeSavedPlayer(const SaveFile& save, DateTime now) {
    const PlayerData player = save.player();
    const TimedWait unlimited = UnlimitedLivesWait(player.infLives, player.infLivesPeriod, now);
    Json boosters = Json::Record({});
    for (const BoosterType type : EnumValues<BoosterType>()) {
        if (type != BoosterType::None) {
            boosters.Set(ToText(type), save.boosters(type));
        }
    }
    return Json::Record({
        {"level", player.level},
        {"coins", player.cash},
        {"stars", player.stars},
        {"lives", player.lives},
        {"unlimitedLives", !unlimited.IsOverBy(now)},
        {"unlimitedLeft", static_cast<int>(std::ceil(unlimited.LeftBy(now).totalSeconds()))},
        {"boosters", boosters},
        {"mouseName", player.mouseName},
        {"introShowed", player.introShowed},
        {"lifeDue", player.livesRestore.isSet() && player.livesRestore <= now},
    });
}

void AddSaveCommands(Commands& commands, Session& session) {
    const SaveFile save = SaveFile::In(session.options().dataFolder);
    commands.AddAction("CreateProfile",
                       [&, save](Arguments a) { save.CreateProfile(TimeAfter(session, save, a.IntOr(0, 0))); });
    commands.AddAction("SetPlayer", [save](Arguments a) { save.SetPlayer(a[0].AsText(), ReadSaveText(a[1])); });
    commands.AddAction("SetInvestigation",
                       [save](Arguments a) { save.SetInvestigation(a[0].AsText(), ReadSaveText(a[1])); });
    commands.AddAction("SetBoosters",
                       [save](Arguments a) { save.SetBoosters(ReadEnum<BoosterType>(a[0]), a[1].AsInt()); });
    commands.AddQuery("SavedBoosters", [save](Arguments a) { return save.boosters(ReadEnum<BoosterType>(a[0])); });
    commands.AddQuery("Sql", [save](Arguments a) { return save.Rows(a[0].AsText()); });
    // Another program's connection, which holds the save's lock of that name until it is let go.
    commands.AddAction("HoldSave", [save, holder = std::make_shared<std::unique_ptr<Database>>()](Arguments a) {
        holder->reset();
        if (a[0].isNil()) {
            return;
        }
        const std::map<std::string, std::string> locks = {
            {"shared", "BEGIN"}, {"reserved", "BEGIN IMMEDIATE"}, {"exclusive", "BEGIN EXCLUSIVE"}};
        auto database = std::make_unique<Database>(save.path());
        database->Query(ReadNamed(locks, "lock", a[0]));
        database->Query("SELECT count(*) FROM sqlite_master");
        *holder = std::move(database);
    });
    commands.AddQuery("SavedPlayer",
                      [&, save](Arguments) { return DescribeSavedPlayer(save, GameNow(session, save)); });
    commands.AddQuery("SaveTime", [&, save](Arguments a) {
        return SaveRecordUtil::GetValueForSave(TimeAfter(session, save, a.IntOr(0, 0)));
    });
}

void AddFileCommands(Commands& commands, Session& session) {
    commands.AddAction("Substitute", [&](Arguments a) {
        session.Substitute(a[0].AsText(), a[1].isNil() ? std::nullopt : std::optional(a[1].AsText()));
    });
    commands.AddQuery("ReadPack", [&](Arguments a) {
        const std::optional<std::string> bytes = session.ReadPack(a[0].AsText());
        return bytes ? Json(*bytes) : Json();
    });
    commands.AddAction("SetLevel", [&](Arguments a) {
        session.Substitute(Concat("Streaming/LevelData/Level_0_", a[0].AsInt(), ".data"),
                           SimpleBinaryFormatter::Serialize(ParseLevelText(a[1].AsText())));
    });
    commands.AddAction("WriteData",
                       [&](Arguments a) { WriteFile(session.options().dataFolder / a[0].AsText(), a[1].AsText()); });
    commands.AddAction("RemoveData",
                       [&](Arguments a) { std::filesystem::remove_all(session.options().dataFolder / a[0].AsText()); });
    commands.AddQuery("FillData", [&](Arguments a) { return FillDisk(session.options().dataFolder / a[0].AsText()); });
    commands.AddAction("CopyData", [&](Arguments a) {
        const Path& data = session.options().dataFolder;
        WriteFile(data / a[1].AsText(), ReadFile(data / a[0].AsText()));
    });
    // Where the file lies, as a copy written over it does: it stays the same file. With no source, it is emptied.
    commands.AddAction("OverwriteData", [&](Arguments a) {
        const Path& data = session.options().dataFolder;
        const std::string bytes = a[1].isNil() ? std::string() : ReadFile(data / a[1].AsText());
        WritableFile file(data / a[0].AsText(), WritableFile::Mode::Truncate);
        file.Write(bytes);
        file.Close();
    });
    commands.AddAction("SetDataByte", [&](Arguments a) {
        std::fstream file(session.options().dataFolder / a[0].AsText(),
                          std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(a[1].AsInt());
        file.put(static_cast<char>(a[2].AsInt()));
        if (!file) {
            throw IoException("Can't set a byte of " + a[0].AsText());
        }
    });
    commands.AddAction("MoveData", [&](Arguments a) {
        std::filesystem::rename(session.options().dataFolder / a[0].AsText(),
                                session.options().dataFolder / a[1].AsText());
    });
    // From now on, as `ulimit -f` sets it for a process; nil lifts it.
    commands.AddAction("LimitFileSize", [](Arguments a) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = a[0].isNil() ? limit.rlim_max : static_cast<rlim_t>(a[0].AsInt());
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            throw IoException("Can't set the limit on the size of a file");
        }
    });
    commands.AddAction("MakeDataPipe", [&](Arguments a) { MakePipe(session.options().dataFolder / a[0].AsText()); });
    commands.AddAction("SetDataMode", [&](Arguments a) {
        const auto mode = static_cast<std::filesystem::perms>(std::stoi(a[1].AsText(), nullptr, 8));
        std::filesystem::permissions(session.options().dataFolder / a[0].AsText(), mode);
    });
    // As a sandbox mounts a file of the game's: where the driver may mount, in namespaces of its own.
    commands.AddAction("MountDataReadOnly",
                       [&](Arguments a) { MountReadOnlyInPlace(session.options().dataFolder / a[0].AsText()); });
    commands.AddAction("UnmountData", [&](Arguments a) { Unmount(session.options().dataFolder / a[0].AsText()); });
    commands.AddAction("LinkData", [&](Arguments a) {
        std::filesystem::create_symlink(a[1].AsText(), session.options().dataFolder / a[0].AsText());
    });
    commands.AddQuery("ReadData", [&](Arguments a) {
        const Path file = session.options().dataFolder / a[0].AsText();
        return std::filesystem::is_regular_file(file) ? Json(ReadFile(file)) : Json();
    });
    commands.AddQuery("DataFiles", [&](Arguments) { return ListToJson(FilesBelow(session.options().dataFolder)); });
}

void AddNetworkCommands(Commands& commands, Session& session) {
    commands.AddAction("ServePack", [&](Arguments a) {
        session.ServePack();
        session.SetServerUser(a[0].isNil() ? "" : a[0].AsText());
    });
    commands.AddAction("SetServerFault", [&](Arguments a) {
        using enum HttpServer::Fault;
        const std::map<std::string, HttpServer::Fault> faults = {
            {"None", None}, {"ServerError", ServerError}, {"Cut", Cut}, {"Stall", Stall}, {"Trickle", Trickle}};
        const HttpServer::Fault fault = ReadNamed(faults, "server fault", a[1]);
        session.ServePack().SetFault(a[0].AsText(), fault);
        if (a.size() > 2) {
            const float rate = a[2].AsFloat();
            if (fault != Trickle || !(rate > 0)) {
                throw ArgumentException(Concat("Only a trickle has a pace, of more than 0 bytes a second, not ", rate));
            }
            using enum HttpServer::Pace::Shape;
            const std::map<std::string, HttpServer::Pace::Shape> shapes = {
                {"Sized", Sized}, {"Unsized", Unsized}, {"Chunked", Chunked}, {"Lying", Lying}};
            const HttpServer::Pace::Shape shape = a.size() > 3 ? ReadNamed(shapes, "answer's form", a[3]) : Sized;
            session.ServePack().SetPace(a[0].AsText(), {.shape = shape, .stretches = {{rate, 0}}});
        }
    });
    commands.AddAction("SetServerDown", [&](Arguments a) { session.ServePack().SetDown(a[0].AsBool()); });
    commands.AddQuery("ServerRequests", [&](Arguments) { return ListToJson(session.ServePack().requests()); });
    commands.AddAction("SetWaitsForAnswers",
                       [&](Arguments a) { session.engine().Get<WebClient>().setWaitsForAnswers(a[0].AsBool()); });

    commands.AddAction("SetServiceMode",
                       [&](Arguments a) { session.SetServiceMode(a[0].AsText(), ReadEnum<ServiceMode>(a[1])); });
    // What the phone holds to show, by identifier: the seconds until it is due.
    commands.AddQuery("ScheduledNotifications", [&](Arguments) {
        Json scheduled = Json::Record({});
        const std::int64_t now = session.now();
        for (const auto& [id, notification] : session.engine().Get<LocalServices>().notifications().scheduled()) {
            scheduled.Set(std::to_string(id), (notification.dueUnixMilliseconds - now) / 1000);
        }
        return scheduled;
    });
    commands.AddQuery("Journal", [&](Arguments a) {
        return Json::Array(session.engine().Get<LocalServices>().ByName(a[0].AsText()).journal().Read());
    });
}

EngineOptions ReadStartOptions(const SessionOptions& defaults, const ScriptTable& given) {
    const auto numberOr = [&](std::string_view key, int fallback) {
        return given[key].isNil() ? fallback : given[key].AsInt();
    };
    return {.width = numberOr("width", defaults.width),
            .height = numberOr("height", defaults.height),
            .language = given["lang"].isNil() ? defaults.language : given["lang"].AsText()};
}

}  // namespace

void AddDeviceCommands(Commands& commands, Session& session) {
    AddSaveCommands(commands, session);
    AddFileCommands(commands, session);
    AddNetworkCommands(commands, session);

    commands.AddAction("Start", [&](Arguments a) {
        const ScriptTable& given = a[0].AsTable();
        session.Start(ReadStartOptions(session.options(), given),
                      !given["console"].isNil() && given["console"].AsBool());
    });
    commands.AddAction("StartTestScene", [&](Arguments a) {
        session.StartTestScene(ReadStartOptions(session.options(), a[1].AsTable()), a[0].AsText());
    });
    commands.AddQuery("Triggered", [&](Arguments) { return ListToJson(session.triggered()); });
    commands.AddAction("Quit", [&](Arguments) { session.Quit(); });
    commands.AddAction("Kill", [&](Arguments) { session.Kill(); });
    commands.AddAction("SetBackground", [&](Arguments a) { session.engine().SetPaused(a[0].AsBool()); });
    // As another window takes the keyboard and the pointer, and gives them back: the game stays in the foreground.
    commands.AddAction("SetFocus", [&](Arguments a) { session.engine().SetFocus(a[0].AsBool()); });
    // As a player drags the window's corner: the game learns the new size between two frames.
    commands.AddAction("Resize", [&](Arguments a) {
        const int width = a[0].AsInt();
        const int height = a[1].AsInt();
        if (width <= 0 || height <= 0) {
            throw ArgumentException(Concat("A window is at least 1x1, not ", width, "x", height, "."));
        }
        session.engine().host().Resize(width, height);
    });
    commands.AddAction("Step", [&](Arguments a) { session.Step(a.IntOr(0, 1)); });
    commands.AddQuery("Frame", [&](Arguments) { return session.engine().time().frameCount(); });
    commands.AddQuery("Seed", [&](Arguments) { return session.options().seed; });
    commands.AddAction("MoveClock",
                       [&](Arguments a) { session.setNow(session.now() + std::int64_t{1000} * a[0].AsInt()); });
    // Real time passes without a frame, as in the background or with the game closed.
    commands.AddAction("PassTime", [&](Arguments a) { session.PassTime(a[0].AsInt()); });
    commands.AddQuery("RealTime", [&](Arguments) { return session.bootSeconds(); });
    commands.AddAction("RestartMachine", [&](Arguments) { session.RestartMachine(); });
    commands.AddAction("SetBootNamed", [&](Arguments a) { session.SetBootNamed(a[0].AsBool()); });
    // As the phone's owner reads its clock, in local time, now or so many seconds on.
    commands.AddQuery("PhoneTime", [&](Arguments a) {
        const DateTime moment = DateTime::FromUnixMilliseconds(session.now()) + TimeSpan::FromSeconds(a.IntOr(0, 0));
        return SaveRecordUtil::GetValueForSave(moment + LocalOffsetAt(moment));
    });

    commands.AddAction("ExpectError", [&](Arguments a) { session.AllowError(a[0].AsText(), true); });
    commands.AddAction("AllowError", [&](Arguments a) { session.AllowError(a[0].AsText(), false); });
    commands.AddQuery("LogLines", [&](Arguments) { return ListToJson(session.log()); });
    commands.AddAction("Print", [](Arguments a) { std::cout << a[0].AsText() << std::endl; });
}

}  // namespace calverin::playtest
