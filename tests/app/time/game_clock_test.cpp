#include <limits>

#include "app/time/game_clock.h"

namespace calverin {
namespace {

/// 2026-01-01 00:00:00 UTC.
constexpr std::int64_t kT0 = 1'767'225'600'000;
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
/// 9998-12-30 23:59:59 UTC, the last moment of the device's clock that is followed.
constexpr std::int64_t kLatestFollowed = 253'370'678'399'000;
/// 9999-12-31 23:59:59 UTC, the last that the save's dates hold.
constexpr std::int64_t kLatestRestored = 253'402'300'799'000;

/// The device's clock, which a person sets, and the machine's real time since its start, which nobody sets.
struct Clocks {
    std::int64_t device = kT0;
    std::int64_t real = 5 * kSecond;
    std::string boot = "run-1";

    GameClock Make() {
        return GameClock([this] { return device; }, [this] { return real; }, boot);
    }
};

/// Real time passes by `pass` and the device's clock is moved by `move` on top, then the game's clock is read.
struct Step {
    std::int64_t move = 0;
    std::int64_t pass = 0;
    int times = 1;
};

std::int64_t Play(Clocks& clocks, GameClock& clock, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i) {
            clocks.real += step.pass;
            clocks.device += step.pass + step.move;
            clock.currentTimeMilliseconds();
        }
    }
    return clock.currentTimeMilliseconds();
}

struct PlayRow {
    const char* name;
    std::vector<Step> steps;
    /// The game's clock after the steps, and how many moves were told.
    std::int64_t game;
    std::uint64_t moves;
};

// In play the game's clock runs on in real time, whatever is done to the device's, and moves further only where the
// device's is put forward past it.
TEST(GameClock, InPlayRunsOnInRealTimeAndFollowsTheDeviceOnlyPastWhereItWas) {
    const std::vector<PlayRow> rows = {
        {"set back ten minutes and put right 3 s later",
         {{-10 * kMinute, 0}, {0, 3 * kSecond}, {10 * kMinute, 0}},
         kT0 + 3 * kSecond,
         2},
        // A clock that ran back with the device's would end at the same moment as the one above, but not here.
        {"set back ten minutes, then five on",
         {{-10 * kMinute, 0}, {0, 3 * kSecond}, {5 * kMinute, 0}},
         kT0 + 3 * kSecond,
         2},
        {"set back ten minutes, then a day on",
         {{-10 * kMinute, kSecond}, {kDay, 0}},
         kT0 + kSecond + kDay - 10 * kMinute,
         2},
        {"put forward a day", {{kDay, kSecond}}, kT0 + kSecond + kDay, 1},
        {"sixty steps of a second back, a frame apart", {{-kSecond, 16, 60}}, kT0 + 60 * 16, 30},
        {"a second back every 10 s for ten minutes", {{-kSecond, 10 * kSecond, 60}}, kT0 + 10 * kMinute, 30},
        {"a second on sixty times while ten minutes ahead", {{-10 * kMinute, 0}, {kSecond, 16, 60}}, kT0 + 60 * 16, 31},
        {"the noise of two clocks, 50 ms either way",
         {{-50, 500}, {50, 500}, {-50, 500}, {50, 500}},
         kT0 + 2 * kSecond,
         0},
        {"on past the last moment followed",
         {{kLatestFollowed - kT0 - 5 * kSecond, 0}, {0, 15 * kSecond}, {0, 120 * kSecond}},
         kLatestFollowed - 5 * kSecond + 135 * kSecond,
         1},
        {"put on the last moment followed", {{kLatestFollowed - kT0 - kSecond, kSecond}}, kLatestFollowed, 1},
        // Within the calendar, but not followed: a wait stored a period ahead would not fit.
        {"put a day past the last moment followed",
         {{kLatestFollowed - kT0 + kDay - kSecond, kSecond}},
         kT0 + kSecond,
         1},
        {"put past the calendar and right again",
         {{4'000'000'000'000'000, kSecond}, {-4'000'000'000'000'000, kSecond}},
         kT0 + 2 * kSecond,
         2},
    };
    for (const PlayRow& row : rows) {
        Clocks clocks;
        GameClock clock = clocks.Make();
        clock.Restore(std::nullopt);
        const std::uint64_t movesBefore = clock.moves();
        EXPECT_EQ(Play(clocks, clock, row.steps), row.game) << row.name;
        EXPECT_EQ(clock.moves() - movesBefore, row.moves) << row.name;
        EXPECT_EQ(clock.reading().ahead(), row.game - std::min(clocks.device, row.game)) << row.name;
    }
}

struct RestoreRow {
    const char* name;
    std::optional<GameClockReading> stored;
    /// The device's clock, the real time and the run of the machine at the start.
    std::int64_t device;
    std::int64_t real;
    std::string boot;
    std::int64_t game;
};

// A start goes on from the save's reading: in real time within one run of the machine, by the device's clock after a
// restart of the machine, as far as a minute where the game's clock was ahead. A reading that gives a moment outside
// the calendar is damaged, and the game's clock is the device's then.
TEST(GameClock, AStartGoesOnFromTheSavesReadingOrFromTheDevicesWhereItIsDamaged) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::vector<RestoreRow> rows = {
        {"no reading", std::nullopt, kT0 + 30 * kSecond, 35 * kSecond, "run-1", kT0 + 30 * kSecond},
        {"the same run, ten minutes ahead, 30 s closed",
         GameClockReading{kT0 + 10 * kMinute, kT0, 5 * kSecond, "run-1"}, kT0 + 30 * kSecond, 35 * kSecond, "run-1",
         kT0 + 10 * kMinute + 30 * kSecond},
        {"the same run, the device's clock set back a day while closed",
         GameClockReading{kT0, kT0, 5 * kSecond, "run-1"}, kT0 - kDay, 65 * kSecond, "run-1", kT0 + kMinute},
        {"the same run, the device's clock put right while closed",
         GameClockReading{kT0 + 10 * kMinute, kT0, 5 * kSecond, "run-1"}, kT0 + 10 * kMinute + 30 * kSecond,
         35 * kSecond, "run-1", kT0 + 10 * kMinute + 30 * kSecond},
        {"a restart of the machine, three hours closed", GameClockReading{kT0, kT0, 5 * kSecond, "run-1"},
         kT0 + 3 * kHour, 2 * kSecond, "run-2", kT0 + 3 * kHour},
        {"a restart of the machine, ten minutes ahead, five closed",
         GameClockReading{kT0 + 10 * kMinute, kT0, 5 * kSecond, "run-1"}, kT0 + 5 * kMinute, 2 * kSecond, "run-2",
         kT0 + 11 * kMinute},
        // Play may have gone on for up to a minute past the last reading: that much counts.
        {"a restart of the machine, the device's clock set back a day while closed",
         GameClockReading{kT0, kT0, 5 * kSecond, "run-1"}, kT0 - kDay, 2 * kSecond, "run-2", kT0 + kMinute},
        // Stored at 00:00:02, killed at 00:00:23, the machine restarted, and the device's clock set back an hour.
        {"a restart of the machine, the device's clock set back an hour 21 s after the last reading",
         GameClockReading{kT0 + 2 * kSecond, kT0 + 2 * kSecond, 7 * kSecond, "run-1"},
         kT0 + 23 * kSecond - kHour + 40 * kSecond, 40 * kSecond, "run-2", kT0 + 62 * kSecond},
        {"a restart of the machine, on the calendar's last moment a minute after the reading",
         GameClockReading{kLatestRestored - kMinute, kT0, 5 * kSecond, "run-1"}, kT0, 2 * kSecond, "run-2",
         kLatestRestored},
        {"a restart of the machine, the reading a second before the calendar's end",
         GameClockReading{kLatestRestored - kSecond, kT0, 5 * kSecond, "run-1"}, kT0, 2 * kSecond, "run-2",
         kLatestRestored},
        // A machine that names none of its runs: the same run where the device's clock puts its start at the same
        // moment, another where it does not.
        {"no name for the machine's run, the same run, 23 s closed",
         GameClockReading{kT0 + 2 * kSecond, kT0 + 2 * kSecond, 7 * kSecond, ""}, kT0 + 25 * kSecond, 30 * kSecond, "",
         kT0 + 25 * kSecond},
        {"no name for the machine's run, the same run, 23 s closed, the clocks 900 ms apart",
         GameClockReading{kT0 + 2 * kSecond, kT0 + 2 * kSecond, 7 * kSecond, ""}, kT0 + 25'900, 30 * kSecond, "",
         kT0 + 25'900},
        {"no name for the machine's run, the device's clock set back an hour while closed",
         GameClockReading{kT0 + 2 * kSecond, kT0 + 2 * kSecond, 7 * kSecond, ""}, kT0 + 25 * kSecond - kHour,
         30 * kSecond, "", kT0 + 62 * kSecond},
        {"no name for the machine's run, ten minutes ahead, five closed",
         GameClockReading{kT0 + 10 * kMinute, kT0, 5 * kSecond, ""}, kT0 + 5 * kMinute, 35 * kSecond, "",
         kT0 + 11 * kMinute},
        {"a name for the machine's run only now",
         GameClockReading{kT0 + 2 * kSecond, kT0 + 2 * kSecond, 7 * kSecond, ""}, kT0 + 25 * kSecond - kHour,
         30 * kSecond, "run-1", kT0 + 62 * kSecond},
        // A run whose real time is behind the reading's is another.
        {"the run's name again with less real time, ten minutes ahead, five closed",
         GameClockReading{kT0 + 10 * kMinute, kT0, 10 * kHour, "run-1"}, kT0 + 5 * kMinute, 5 * kSecond, "run-1",
         kT0 + 11 * kMinute},
        {"the same run, past the last moment followed",
         GameClockReading{kLatestFollowed + 10 * kMinute, kLatestFollowed, 5 * kSecond, "run-1"}, kT0, 35 * kSecond,
         "run-1", kLatestFollowed + 10 * kMinute + 30 * kSecond},
        {"the same run, past the last moment followed, the device's clock past the calendar",
         GameClockReading{kLatestFollowed + 10 * kMinute, kLatestFollowed, 5 * kSecond, "run-1"}, kMax, 35 * kSecond,
         "run-1", kLatestFollowed + 10 * kMinute + 30 * kSecond},
        // Damaged: the device's clock.
        {"a negative game clock", GameClockReading{-1, kT0, 5 * kSecond, "run-1"}, kT0 + 30 * kSecond, 35 * kSecond,
         "run-1", kT0 + 30 * kSecond},
        {"the far past, the year 1", GameClockReading{-62'135'596'800'000, kT0, 5 * kSecond, "run-1"},
         kT0 + 30 * kSecond, 35 * kSecond, "run-1", kT0 + 30 * kSecond},
        {"the far future, past the calendar", GameClockReading{kLatestRestored + 1, kT0, 5 * kSecond, "run-1"},
         kT0 + 30 * kSecond, 35 * kSecond, "run-1", kT0 + 30 * kSecond},
        {"a device's clock past the calendar", GameClockReading{kT0, kMax, 5 * kSecond, "run-1"}, kT0 + 30 * kSecond,
         35 * kSecond, "run-1", kT0 + 30 * kSecond},
        {"a real time far before the machine's start",
         GameClockReading{1'709'553'600'000, 1'709'553'600'000, -4'000'000'000'000'000'000, "run-1"},
         kT0 + 30 * kSecond, 35 * kSecond, "run-1", kT0 + 30 * kSecond},
        {"the least real time", GameClockReading{kT0, kT0, kMin, "run-1"}, kT0 + 30 * kSecond, 35 * kSecond, "run-1",
         kT0 + 30 * kSecond},
        {"a sum past the calendar", GameClockReading{kLatestRestored - kSecond, kT0, 0, "run-1"}, kT0 + 30 * kSecond,
         35 * kSecond, "run-1", kT0 + 30 * kSecond},
        // The calendar's last moment itself is in it.
        {"the same run, on the calendar's last moment", GameClockReading{kLatestRestored, kT0, 5 * kSecond, "run-1"},
         kT0 + 30 * kSecond, 5 * kSecond, "run-1", kLatestRestored},
        {"a sum on the calendar's last moment",
         GameClockReading{kLatestRestored - 30 * kSecond, kT0, 5 * kSecond, "run-1"}, kT0 + 30 * kSecond, 35 * kSecond,
         "run-1", kLatestRestored},
    };
    for (const RestoreRow& row : rows) {
        Clocks clocks{row.device, row.real, row.boot};
        GameClock clock = clocks.Make();
        clock.Restore(row.stored);
        EXPECT_EQ(clock.currentTimeMilliseconds(), row.game) << row.name;
        // Never back, and on in real time.
        clocks.real += kSecond;
        clocks.device = kT0;
        EXPECT_EQ(clock.currentTimeMilliseconds(), std::max(row.game + kSecond, kT0)) << row.name;
    }
}

// While moves are held, one forward counts only once a reading with it is stored; a restart from what the save holds
// then never shows less than play has.
TEST(GameClock, AMoveForwardThatIsHeldCountsOnceItIsStored) {
    Clocks clocks;
    GameClock clock = clocks.Make();
    clock.Restore(std::nullopt);
    clock.HoldMovesUntilStored(true);
    const GameClockReading atStart = clock.reading();

    clocks.device += kDay;
    clocks.real += kSecond;
    clocks.device += kSecond;
    EXPECT_EQ(clock.currentTimeMilliseconds(), kT0 + 2 * kSecond) << "at most the noise before it is stored";
    const GameClockReading moved = clock.reading();
    EXPECT_EQ(moved.game, kT0 + kSecond + kDay);

    // The save could not take it: a start goes on from the one before.
    Clocks restarted{kT0, clocks.real + 10 * kSecond, "run-1"};
    GameClock next = restarted.Make();
    next.Restore(atStart);
    EXPECT_EQ(next.currentTimeMilliseconds(), kT0 + 11 * kSecond);

    const std::uint64_t moves = clock.moves();
    clock.Stored(moved);
    EXPECT_EQ(clock.currentTimeMilliseconds(), kT0 + kSecond + kDay);
    EXPECT_EQ(clock.moves(), moves + 1) << "the waits are told of the move as it counts";

    clock.HoldMovesUntilStored(false);
    clocks.device += kDay;
    EXPECT_EQ(clock.currentTimeMilliseconds(), kT0 + kSecond + 2 * kDay) << "taken at once when not held";
}

// Moves are held from before the save's reading is taken in, as the game starts: the start goes on from the reading,
// and a move forward after it waits for a reading with it to be stored.
TEST(GameClock, ARestoreWhileMovesAreHeldHoldsTheMovesAfterIt) {
    Clocks clocks;
    GameClock clock = clocks.Make();
    clock.HoldMovesUntilStored(true);
    clock.Restore(GameClockReading{kT0 + kMinute, kT0, 2 * kSecond, "run-1"});
    EXPECT_EQ(clock.currentTimeMilliseconds(), kT0 + kMinute + 3 * kSecond) << "the reading, on by the real time since";

    clocks.device += kDay;
    clocks.real += kSecond;
    EXPECT_EQ(clock.currentTimeMilliseconds(), kT0 + kMinute + 5 * kSecond) << "at most the noise before it is stored";
    clock.Stored(clock.reading());
    EXPECT_EQ(clock.currentTimeMilliseconds(), kT0 + kDay) << "the move, once stored";
}

}  // namespace
}  // namespace calverin
