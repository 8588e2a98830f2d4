// What the rules of a request work on. They run on the background thread, inside one transaction, so they see the game
// only through these copies, and refuse by throwing `Refusal`.
#pragma once

#include <functional>
#include <vector>

#include "service/responses.h"
#include "service/save/refusal.h"
#include "service/save/save_database.h"

namespace calverin {

/// The options that the rules read.
struct ServiceOptions {
    int startCash = 0;
    int livesMax = 0;
    TimeSpan lifeTimeRestore;
    int maxLevel = 0;
    int coinsPerLevel = 0;
    int coinsLevelDifficultyMultiplier = 0;
    int starsLevelDifficultyMultiplier = 0;
    int nextChapterStars = 0;
    int seasonsCount = 0;
    std::vector<int> lastSeasonChapterNum;
    int unlockBoosterPrizeCount = 0;
    TimeSpan enigmaPlayPeriod;
};

struct Request {
    SaveDatabase& save;
    ServiceOptions options;
    /// When the request's turn came.
    DateTime now;
    /// Called on the main thread, before the answer, if the request has been committed.
    std::vector<std::function<void()>> afterCommit;
};

/// For the loads with which a request begins.
template <class Load>
auto LoadStage(const Load& load) {
    return AttemptLoad("Load data stage failed", load);
}

}  // namespace calverin
