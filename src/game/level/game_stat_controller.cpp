/*
 * Judges the last attempt from two lists: those of this run, with the newest at the back, and
 * those of earlier runs, with the newest at the front. Both are walked from the newest attempt
 * backwards, and a streak ends at the first attempt that does not match. With no attempt in this
 * run, every answer is false.
 */
#include "game/level/game_stat_controller.h"

#include <algorithm>
#include <array>

#include "support/collections/lists.h"

namespace calverin {
namespace {

constexpr std::array kExcellentWinCounts = {3, 5, 10};
constexpr float kManyMovesPercent = 20;
constexpr int kLossesInRow = 2;

bool IsWin(const GameStat& stat) {
    return stat.reason == FinishGameReason::Complete;
}

template <class Iterator, class Predicate>
int CountLeading(Iterator first, Iterator last, Predicate matches) {
    return static_cast<int>(std::find_if_not(first, last, matches) - first);
}

}  // namespace

bool GameStatController::isLastWin() const {
    return !_stats.empty() && IsWin(_stats.back());
}

bool GameStatController::isLastWinAndDifficult() const {
    return isLastWin() &&
           (_stats.back().difficulty == LevelDifficulty::Hard || _stats.back().difficulty == LevelDifficulty::Hardest);
}

bool GameStatController::isLoseInRowBroken() const {
    if (!isLastWin()) {
        return false;
    }
    const auto isLossOfLevel = [level = _stats.back().level](const GameStat& stat) {
        return stat.level == level && !IsWin(stat);
    };
    // The `+ 1` steps over the win itself, which exists because `isLastWin()` held. One loss of
    // level 7 before the win and one at the head of the earlier list give 1 + 1 = 2, enough for
    // true.
    const int thisRun = CountLeading(_stats.rbegin() + 1, _stats.rend(), isLossOfLevel);
    const int earlierRuns = CountLeading(_previousSessionStats.begin(), _previousSessionStats.end(), isLossOfLevel);
    return thisRun + earlierRuns >= kLossesInRow;
}

bool GameStatController::isManyMovesRemain() const {
    return isLastWin() && _stats.back().movesRemainPercent >= kManyMovesPercent;
}

// The count must equal a listed number, so 3 wins give true, 4 false and 5 true again. No
// attempts, or a loss as the last one, count 0, which is not listed.
bool GameStatController::isWinInRowSeries() const {
    return Contains(kExcellentWinCounts, CountLeading(_stats.rbegin(), _stats.rend(), IsWin));
}

}  // namespace calverin
