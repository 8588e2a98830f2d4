#include <atomic>

#include "app/time/game_clock.h"
#include "app/time/time_manager.h"
#include "game_harness/log_capture.h"
#include "service/game_clock_keeper.h"
#include "service/requests_fixture.h"
#include "service/save/save_database.h"

namespace calverin {
namespace {

class Keeper : public RequestsFixture {
protected:
    void StartKeeping() {
        EXPECT_GRANTED(Start());
        _keeper = Make<GameClockKeeper>(container().Shared<IGameClock>(), game());
        container().Shared<ITimeManager>().AddTimer(_keeper);
        StepSeconds(1);
    }

    /// Every write of the save fails from now on, as on a full disk, and is counted.
    void FailWrites() {
        connection().database().setWriteHook([this] {
            ++failedWrites;
            throw DatabaseException("database or disk is full");
        });
    }

    std::atomic<int> failedWrites = 0;

private:
    Ref<GameClockKeeper> _keeper;
};

// A store that fails is tried again within a minute, not at every tick, and the failure is told once.
TEST_F(Keeper, TriesAFailedStoreAgainWithinAMinuteAndTellsItOnce) {
    StartKeeping();
    const LogCapture log;
    FailWrites();
    JumpClock(TimeSpan::FromMinutes(-10));
    StepSeconds(4 * 60);
    // The move at once, then one every 50 s.
    EXPECT_GE(failedWrites, 4);
    EXPECT_LE(failedWrites, 6);
    const auto told = std::count_if(log.warnings.begin(), log.warnings.end(), [](const std::string& line) {
        return line.find("Store the game clock failed") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
}

// A move forward that the save cannot take is not shown by play either, so that a start after a kill, with the clock
// put right, shows no less than play did; once the save takes it, play follows the move.
TEST_F(Keeper, AMoveForwardCountsOnlyOnceTheSaveHasIt) {
    StartKeeping();
    const DateTime start = now();
    FailWrites();
    JumpClock(TimeSpan::FromDays(1));
    StepSeconds(3);
    const DateTime shown = now();
    EXPECT_LT(shown, start + TimeSpan::FromSeconds(5)) << "the day, which the save does not hold";

    Kill();
    JumpClock(TimeSpan::FromDays(-1));
    StartKeeping();
    EXPECT_GE(now(), shown) << "a start goes on from what play showed";

    JumpClock(TimeSpan::FromDays(1));
    StepSeconds(3);
    EXPECT_GT(now(), start + TimeSpan::FromDays(1)) << "the move, stored";
}

}  // namespace
}  // namespace calverin
