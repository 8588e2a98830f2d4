/*
 * Checks what the stat controller concludes from a sequence of finished games: a difficult or easy
 * win, a series of wins, a broken losing streak. Won and Lost build single results, and After
 * feeds them to a new controller, so no state passes between cases.
 */
#include "game/level/game_stat_controller.h"

#include <gtest/gtest.h>

namespace calverin {
namespace {

GameStat Won(int level, LevelDifficulty difficulty = LevelDifficulty::Normal, float movesRemainPercent = 0) {
    return {level, FinishGameReason::Complete, difficulty, movesRemainPercent};
}

// Losses are Hard, so a loss that is not reported as a difficult win is turned down for its result
// and not for its difficulty.
GameStat Lost(int level, FinishGameReason reason = FinishGameReason::OutOfMoves) {
    return {level, reason, LevelDifficulty::Hard};
}

// The earlier runs are set first and the attempts are then finished in order, so the last attempt
// is the latest game when the caller asks.
Ref<IGameStatController> After(const std::vector<GameStat>& attempts, std::vector<GameStat> earlierRuns = {}) {
    const auto stats = Make<GameStatController>();
    stats->SetLastStats(std::move(earlierRuns));
    for (const GameStat& attempt : attempts) {
        stats->OnFinishGame(attempt);
    }
    return stats;
}

TEST(GameStats, OnlyAWinOfThisRunIsDifficultOrEasy) {
    // A hard win with half the moves left, but from an earlier run, so it must not count.
    EXPECT_FALSE(After({}, {Won(3, LevelDifficulty::Hard, 50)})->isLastWinAndDifficult());
    EXPECT_FALSE(After({Lost(3)})->isLastWinAndDifficult());
    EXPECT_TRUE(After({Won(3, LevelDifficulty::Hardest)})->isLastWinAndDifficult());
    // The limit of 20 percent is inclusive: 20 passes and 19.9 does not.
    EXPECT_TRUE(After({Won(3, LevelDifficulty::Normal, 20)})->isManyMovesRemain());
    EXPECT_FALSE(After({Won(3, LevelDifficulty::Normal, 19.9f)})->isManyMovesRemain());
}

TEST(GameStats, TheThirdFifthAndTenthWinMakeASeries) {
    // The win before the loss must not count. If it did, the series would show at the loop's
    // second win and not its third.
    const auto stats = After({Won(1), Lost(2)});
    for (int wins = 1; wins <= 11; ++wins) {
        stats->OnFinishGame(Won(wins + 1));
        EXPECT_EQ(stats->isWinInRowSeries(), wins == 3 || wins == 5 || wins == 10) << wins;
    }
}

TEST(GameStats, ALosingStreakCountsTheLossesOfEarlierRuns) {
    EXPECT_TRUE(After({Lost(7), Lost(7, FinishGameReason::NotPlayed), Won(7)})->isLoseInRowBroken());
    EXPECT_TRUE(After({Lost(7), Won(7)}, {Lost(7)})->isLoseInRowBroken());
    EXPECT_TRUE(After({Lost(6), Won(7)}, {Lost(7), Lost(7)})->isLoseInRowBroken());
    // The same two losses on level 7 as in the second case, but the Won(6) among the earlier runs
    // turns the answer to false.
    EXPECT_FALSE(After({Lost(7), Won(7)}, {Won(6), Lost(7)})->isLoseInRowBroken());
    // Three losses are a streak, but no win has broken it yet.
    EXPECT_FALSE(After({Lost(7), Lost(7), Lost(7)})->isLoseInRowBroken());
}

}  // namespace
}  // namespace calverin
