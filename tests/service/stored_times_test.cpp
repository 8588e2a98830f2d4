// The moments that the save keeps, as a person or a tool leaves them: ahead of the game's clock, far ahead, from before
// the game was installed, at 1970, and none at all. Each is read by the start that finds it, and no wait that it gives
// lasts longer than its period from that start.
#include <cmath>

#include "core/error_handler.h"
#include "service/requests_fixture.h"

namespace calverin {
namespace {

constexpr TimeSpan kWholeDay = TimeSpan::FromDays(1);

/// The moments that a tool leaves, from the moment of the profile's start.
struct ToolMoment {
    const char* name;
    std::function<DateTime(DateTime start)> at;
};

const ToolMoment kToolMoments[] = {
    {"a minute ahead", [](DateTime start) { return start + TimeSpan::FromMinutes(1); }},
    {"ten years ahead", [](DateTime start) { return start + kWholeDay * 3653; }},
    {"a year before the install", [](DateTime start) { return start - kWholeDay * 366; }},
    {"1970", [](DateTime) { return DateTime::FromUnixMilliseconds(0); }},
    {"none", [](DateTime) { return DateTime(); }},
};
constexpr std::size_t kToolMomentCount = std::size(kToolMoments);

class StoredTimes : public RequestsFixture {
protected:
    /// As the save keeps it.
    DateTime wholeNow() { return *DateTime::Parse(now().ToString()); }

    /// Whole minutes from `start`, "none" where unset, and "long past" before the day of the start.
    static std::string Offset(DateTime moment, DateTime start) {
        if (!moment.isSet()) {
            return "none";
        }
        if (moment < start - kWholeDay) {
            return "long past";
        }
        const auto minutes = std::lround((moment - start).totalSeconds() / 60);
        return Concat(minutes < 0 ? "" : "+", minutes, "m");
    }

    std::string StoredOffset(const std::string& query, DateTime start) {
        const std::string ticks = save().Rows(query);
        return ticks.empty() ? "no row" : Offset(DateTime(std::stoll(ticks)), start);
    }
};

// Each moment of the save, as the start that finds it leaves it, and what play then gets of it.
TEST_F(StoredTimes, EveryMomentOfTheSaveIsReadByTheStartThatFindsIt) {
    struct Row {
        const char* what;
        /// Play, up to the moment's store; `store` then writes it.
        std::function<void()> prepare;
        std::function<void(DateTime moment)> store;
        /// After a start and the load of the saved game.
        std::function<std::string(DateTime start)> observe;
        std::array<std::string, kToolMomentCount> expected;
    };
    const auto setPlayer = [&](const char* key) {
        return [this, key](DateTime moment) { save().SetPlayer(key, moment); };
    };
    const auto player = [&] { return save().player(); };
    const auto startMission = [&] {
        Game(&IGameService::InvestigationStarting);
        Game(&IGameService::InvestigationStarted);
        save().SetPlayer("stars", 10);
        EXPECT_GRANTED(Game(&IGameService::DoAction, 1, 0, 1));
    };
    const auto setMission = [&](const char* column) {
        return [this, column](DateTime moment) {
            save().Rows(Concat("UPDATE investigation_active_missions SET ", column, " = ", moment.ticks()));
        };
    };
    const Row rows[] = {
        {"the next life",
         [&] { save().SetPlayer("lives", 2); },
         setPlayer("livesRestore"),
         [&](DateTime start) { return Concat(player().lives, " lives, next ", Offset(player().livesRestore, start)); },
         {"2 lives, next +1m", "2 lives, next +5m", "5 lives, next long past", "5 lives, next long past",
          "3 lives, next +5m"}},
        {"unlimited lives",
         [&] {
             save().SetPlayer("lives", 2);
             save().SetPlayer("infLivesPeriod", 1800);
         },
         setPlayer("infLives"),
         [&](DateTime start) { return Concat("unlimited until ", Offset(player().infLives, start)); },
         {"unlimited until +1m", "unlimited until +30m", "unlimited until none", "unlimited until none",
          "unlimited until none"}},
        {"the riddle's last try",
         [] {},
         setPlayer("enigmaLastTry"),
         [&](DateTime start) { return Offset(player().enigmaLastTry, start); },
         {"+0m", "+0m", "long past", "long past", "none"}},
        {"the daily bonus",
         [] {},
         setPlayer("dailyBonusReceived"),
         [&](DateTime start) {
             const std::string stored = Offset(player().dailyBonusReceived, start);
             const auto take = [&] { return Game(&IGameService::TakeDailyBonus).error() ? "refused" : "given"; };
             const std::string today = take();
             PassRealTime(now().date() + kWholeDay - now());
             return Concat(stored, ", ", today, ", the next day ", take());
         },
         // Taken by a clock that has not come yet, it is taken now: the next comes the next day.
         {"+0m, refused, the next day given", "+0m, refused, the next day given",
          "long past, given, the next day given", "long past, given, the next day given",
          "none, given, the next day given"}},
        {"the profile's creation",
         [&] { save().SetPlayer("cash", 4321); },
         setPlayer("created"),
         [&](DateTime start) { return Concat(Offset(player().created, start), ", cash ", player().cash); },
         // A profile without its moment of creation is none that the game made: no new one starts over it.
         {"+1m, cash 4321", "+5260320m, cash 4321", "long past, cash 4321", "long past, cash 4321", "told damaged"}},
        {"the last visit",
         [] {},
         setPlayer("lastVisit"),
         [&](DateTime start) { return Offset(player().lastVisit, start); },
         {"+0m", "+0m", "+0m", "+0m", "+0m"}},
        {"the rating's offer",
         [] {},
         setPlayer("appRateShowed"),
         [&](DateTime start) { return Offset(player().appRateShowed, start); },
         {"+1m", "+5260320m", "long past", "long past", "none"}},
        {"an open level's start",
         [&] { EXPECT_GRANTED(StartLevel()); },
         [&](DateTime moment) { save().Rows(Concat("UPDATE player_game SET levelStarted = ", moment.ticks())); },
         [&](DateTime start) {
             return Concat(player().lives, " lives, next ", Offset(player().livesRestore, start), ", started ",
                           StoredOffset("SELECT levelStarted FROM player_game", start));
         },
         {"4 lives, next +5m, started +1m", "4 lives, next +5m, started +5260320m",
          "4 lives, next +5m, started long past", "4 lives, next +5m, started long past",
          "4 lives, next +5m, started none"}},
        {"a task's start",
         startMission,
         setMission("actionStarted"),
         [&](DateTime start) { return StoredOffset("SELECT actionStarted FROM investigation_active_missions", start); },
         {"+1m", "+5260320m", "long past", "long past", "none"}},
        {"a task's timer",
         [&] {
             startMission();
             EXPECT_GRANTED(Game(&IGameService::StartTimer, 1, 0));
         },
         setMission("timerStarted"),
         [&](DateTime start) { return StoredOffset("SELECT timerStarted FROM investigation_active_missions", start); },
         {"+0m", "+0m", "long past", "long past", "none"}},
        {"a casebook entry",
         startMission,
         [&](DateTime moment) { save().Rows(Concat("UPDATE investigation_log SET entryDate = ", moment.ticks())); },
         [&](DateTime start) { return StoredOffset("SELECT entryDate FROM investigation_log", start); },
         {"+1m", "+5260320m", "long past", "long past", "none"}},
        {"a tutorial's end",
         [&] { EXPECT_GRANTED(Game(&IGameService::CompleteTutorial, "first")); },
         [&](DateTime moment) { save().Rows(Concat("UPDATE tutorial_complete SET finished = ", moment.ticks())); },
         [&](DateTime start) { return StoredOffset("SELECT finished FROM tutorial_complete", start); },
         {"+1m", "+5260320m", "long past", "long past", "none"}},
        // The game's clock goes on from a reading ahead of the device's as from a clock put forward, and never back. A
        // reading that names no run of the machine, whose start it puts elsewhere, is of another: play may have gone on
        // for a minute past it.
        {"the game clock's reading",
         [] {},
         [&](DateTime moment) {
             save().Rows(moment.isSet() ? Concat("INSERT OR REPLACE INTO settings (key, value) VALUES ('gameClock', '",
                                                 moment.unixMilliseconds(), " ", moment.unixMilliseconds(), " 0 ')")
                                        : "DELETE FROM settings WHERE key = 'gameClock'");
         },
         [&](DateTime start) { return Offset(now(), start); },
         {"+2m", "+5260321m", "+0m", "+0m", "+0m"}},
    };
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < kToolMomentCount; ++i) {
            SCOPED_TRACE(Concat(row.what, ", ", kToolMoments[i].name));
            Kill();
            std::filesystem::remove(save().path());
            ASSERT_TRUE(Start().value().isNewUser);
            const DateTime start = wholeNow();
            row.prepare();
            // Written with the game shut, after it has stored its clock.
            Kill();
            row.store(kToolMoments[i].at(start));
            const Result restarted = Start();
            const Ref<Error> fault = restarted.error() ? ErrorExtension::FindDeviceError(restarted.error()) : nullptr;
            std::string outcome = fault && fault->code() == DeviceErrorCode::DAMAGED_SAVE ? "told damaged" : "";
            if (restarted.error() && outcome.empty()) {
                outcome = Concat("refused: ", restarted.error());
            }
            if (!restarted.error()) {
                const Result loaded = Ask(info(), &IInfoService::LoadSavedGame);
                outcome = loaded.error() ? Concat("not loaded: ", loaded.error()->code()) : row.observe(start);
            }
            EXPECT_EQ(outcome, row.expected[i]);
        }
    }
}

// The device's clock set back while the game runs or while it is shut, and an older copy of the save put back over it,
// whose moments and whose reading of the clock are older than the game's: play goes on from what the save holds by
// real time, the game's clock never runs back, and no wait lasts longer than its period.
TEST_F(StoredTimes, AClockSetBackOrAnOlderCopyOfTheSaveGoesOnByRealTimeAndNothingWaitsBeyondItsPeriod) {
    const auto putBackCopy = [&](const std::string& copy) {
        Kill();
        WriteFile(save().path(), copy);
    };
    const struct {
        const char* what;
        /// With the game running, ten minutes after the copy was taken with two lives and the next due in five, and
        /// after the daily bonus taken since.
        std::function<void(const std::string& copy)> change;
        std::string expected;
    } cases[] = {
        {"nothing", [&](const std::string&) { Kill(); }, "4 lives, next +15m, clock +10m, bonus refused"},
        {"set back a day while running",
         [&](const std::string&) {
             JumpClock(-kWholeDay);
             Kill();
         },
         "4 lives, next +15m, clock +10m, bonus refused"},
        {"set back a day while shut",
         [&](const std::string&) {
             Kill();
             JumpClock(-kWholeDay);
         },
         "4 lives, next +15m, clock +10m, bonus refused"},
        // The device's clock alone then tells the time: the waits that lie a day ahead of it are begun anew.
        {"set back a day while shut, with the clock's reading gone",
         [&](const std::string&) {
             Kill();
             save().Rows("DELETE FROM settings WHERE key = 'gameClock'");
             JumpClock(-kWholeDay);
         },
         "2 lives, next -1425m, clock -1430m, bonus refused"},
        {"an older copy put back", putBackCopy, "4 lives, next +15m, clock +10m, bonus given"},
        {"an older copy put back and the clock set back a day",
         [&](const std::string& copy) {
             putBackCopy(copy);
             JumpClock(-kWholeDay);
         },
         "4 lives, next +15m, clock +10m, bonus given"},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.what);
        Kill();
        std::filesystem::remove(save().path());
        ASSERT_TRUE(Start().value().isNewUser);
        const DateTime start = wholeNow();
        EditPlayer([&](PlayerData& player) {
            player.lives = 2;
            player.livesRestore = start + TimeSpan::FromMinutes(5);
        });
        Kill();
        const std::string copy = ReadFile(save().path());
        ASSERT_FALSE(Start().error());
        EXPECT_GRANTED(Game(&IGameService::TakeDailyBonus));
        PassRealTime(TimeSpan::FromMinutes(10));
        given.change(copy);
        ASSERT_FALSE(Start().error());
        const PlayerData player = save().player();
        const bool isBonusGiven = !Game(&IGameService::TakeDailyBonus).error();
        EXPECT_EQ(Concat(player.lives, " lives, next ", Offset(player.livesRestore, start), ", clock ",
                         Offset(now(), start), ", bonus ", isBonusGiven ? "given" : "refused"),
                  given.expected);
    }
}

}  // namespace
}  // namespace calverin
