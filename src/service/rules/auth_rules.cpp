/*
 * Reads all that is stored for the player, then takes one of three ways: it creates a profile,
 * settles levels left open, or just notes the visit. The reads come first, so the last attempts
 * are told as they were before anything is settled.
 */
#include "service/rules/auth_rules.h"

#include "service/rules/level_rules.h"
#include "service/rules/player_rules.h"
#include "support/log/log_util.h"

namespace calverin::rules {
namespace {

constexpr int kRememberedAttempts = 3;
constexpr std::string_view kSaveProfileFailed = "An error occurred while saving the player data.";

std::vector<GameStat> LoadLastGameStats(SaveDatabase& save) {
    std::vector<GameStat> stats;
    for (const PlayerGameData& attempt : save.LoadLastPlayerGameData(kRememberedAttempts)) {
        stats.push_back({attempt.level, attempt.reason, attempt.levelDifficulty});
    }
    return stats;
}

// Setting `created` is what makes the player a known one: `Auth` tells a new user by its absence,
// so later runs do not come here.
void CreateProfile(Request& request, PlayerData& player) {
    player.cash = request.options.startCash;
    player.lives = request.options.livesMax;
    player.created = player.lastVisit = request.now;
    player.isNewPrologue = true;
    player.unlockedBoosters.clear();
    AttemptSave(kSaveProfileFailed, [&] { request.save.SavePlayerData(player); });
}

}  // namespace

AuthResponseData Auth(Request& request) {
    SaveDatabase& save = request.save;
    AuthResponseData response;
    std::vector<PlayerGameData> openAttempts;
    // A reference into the answer, so each later change to `player` is also in what the caller
    // receives.
    PlayerData& player = response.player = GetPlayer(request);
    LoadStage([&] {
        response.inventory = save.LoadInventoryItemDataList();
        // An attempt whose reason is still `None` was never finished.
        openAttempts = save.LoadPlayerGameDataWithReason(FinishGameReason::None);
        response.tutorial = save.LoadCompleteTutorialDataList();
        response.lastGameStats = LoadLastGameStats(save);
        response.customizableItems = save.LoadCustomizableItemDataList();
    });

    // Done before the branches, so that open levels are settled on the player as this leaves it.
    if (player.created.isSet()) {
        SettleUnlimitedLives(request, player);
    }
    if (!player.created.isSet()) {
        response.isNewUser = true;
        CreateProfile(request, player);
    } else if (!openAttempts.empty()) {
        response.isAutoFinishLevel = true;
        response.spentPassiveBoosters = SettleAbandonedLevels(request, openAttempts, player, response.inventory);
        // Left for after the commit, so that a settlement rolled back is not logged as done.
        request.afterCommit.push_back([] { LogUtil::Trace(LogSection::SQLite, "Auto finish game on auth"); });
    } else {
        player.lastVisit = request.now;
        // Writes the one field and leaves the rest of the profile alone.
        AttemptSave(kSaveProfileFailed, [&] { save.SavePlayerParams(player, {"lastVisit"}); });
    }
    return response;
}

}  // namespace calverin::rules
