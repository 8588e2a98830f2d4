#include "service/rules/level_rules.h"

#include <algorithm>

#include "base/text.h"
#include "base/timed_wait.h"
#include "core/log.h"
#include "service/rules/consumption.h"
#include "service/rules/player_rules.h"

namespace calverin::rules {
namespace {

constexpr std::string_view kSettlementFailed = "Finish game sequence failed";

bool HasUnlimitedLives(const Request& request, const PlayerData& player) {
    return AreLivesUnlimited(request, player);
}

void CloseAttempt(Request& request, PlayerGameData& attempt, const LevelOutcome& outcome) {
    attempt.reason = outcome.reason;
    attempt.goals = outcome.completedGoalsMask;
    attempt.moves = outcome.moves;
    AttemptSave(kSettlementFailed, [&] { request.save.SavePlayerGameData(attempt); });
}

// A name that is no booster, as in a damaged save or one of a later version, is passed over as one that the player
// lacks: refusing the settlement for it would refuse it at every start, and the level's result with it.
std::vector<BoosterType> SelectedBoosters(const PlayerGameData& attempt) {
    std::vector<BoosterType> boosters;
    if (!attempt.boosters.empty()) {
        for (const auto& name : Split(attempt.boosters, ',')) {
            try {
                boosters.push_back(SaveRecordUtil::ParseValue<BoosterType>(name));
            } catch (const FormatException&) {
                ULog::Error(Concat("Add for spend booster error. ", name, " is no booster."));
            }
        }
    }
    return boosters;
}

std::vector<BoosterType> SpendBoosters(Request& request, const PlayerGameData& attempt,
                                       std::vector<InventoryItemData>& inventory) {
    std::vector<BoosterType> spent;
    for (const BoosterType booster : SelectedBoosters(attempt)) {
        InventoryItemData* item = FindBoosterInStock(inventory, booster);
        if (!item) {
            ULog::Error(Concat("Add for spend booster error. ", booster, " not in player inventory."));
            continue;
        }
        --item->count;
        AttemptSave(kSettlementFailed, [&] { request.save.SaveInventoryItemData(*item); });
        spent.push_back(booster);
    }
    return spent;
}

std::vector<PrizeData> RewardWin(Request& request, const PlayerGameData& attempt, PlayerData& player, int bonusCoins) {
    const ServiceOptions& options = request.options;
    const bool isHard =
        attempt.levelDifficulty == LevelDifficulty::Hard || attempt.levelDifficulty == LevelDifficulty::Hardest;
    const std::vector<PrizeData> prizes = {
        PrizeData::Coins(bonusCoins + options.coinsPerLevel * (isHard ? options.coinsLevelDifficultyMultiplier : 1)),
        PrizeData::Stars(isHard ? options.starsLevelDifficultyMultiplier : 1),
    };
    ++player.level;
    AttemptSave(kSettlementFailed, [&] {
        request.save.SavePlayerParams(player, {"level"});
        for (const PrizeData& prize : prizes) {
            // The options may set the coins of a level to none, which must not cost the win.
            if (prize.count != 0) {
                ConsumePrizes(request, player, {&prize, 1});
            }
        }
    });
    return prizes;
}

// The life counts as taken when the level started, so from full lives a long enough attempt has already won it back.
void WithdrawLife(Request& request, const PlayerGameData& attempt, PlayerData& player) {
    if (HasUnlimitedLives(request, player)) {
        return;
    }
    if (player.lives < 1) {
        throw Refusal(ServiceErrorCode::NOT_ENOUGH_LIVES,
                      Concat("Couldn't withdraw live: player has ", player.lives, " lives"),
                      Lang::gameErrorNotEnoughLivesMsg);
    }
    const int livesMax = request.options.livesMax;
    // Asked before the lives are compared with the maximum, so that full lives whose restore was never due warn too.
    // A level begun before the clock was set back, or a restore stored by a clock that ran fast, must not put the
    // next life further off than a period.
    const TimeSpan period = request.options.lifeTimeRestore;
    const DateTime next =
        TimedWait{std::max(LivesRestoreOrNow(request, player), attempt.levelStarted) + period, period}.EndBy(
            request.now);
    if (player.lives >= livesMax && next <= request.now) {
        return;
    }
    if (player.lives == livesMax) {
        player.livesRestore = next;
    }
    --player.lives;
    AttemptSave(kSettlementFailed, [&] { request.save.SavePlayerParams(player, {"lives", "livesRestore"}); });
}

// Another open attempt of a won level was begun beside the one that won it; left open it would be settled as a loss at
// the next start, and a life taken for the won level. Nothing was played in it that the win has not paid for.
void CloseOtherAttempts(Request& request, std::vector<PlayerGameData>& openAttempts, const PlayerGameData& won) {
    for (PlayerGameData& other : openAttempts) {
        if (other.id != won.id && other.level == won.level) {
            ULog::Warn(Concat("Game ", other.id, " of level ", other.level, " was left open beside the won game ",
                              won.id, "; it is closed as not played"));
            CloseAttempt(request, other, {.reason = FinishGameReason::NotPlayed});
        }
    }
}

}  // namespace

PlayerGameData StartGame(Request& request, int levelNum, LevelDifficulty difficulty,
                         const std::vector<BoosterType>& selectedBoosters) {
    const PlayerData player = GetPlayer(request);
    if (!player.created.isSet()) {
        throw Refusal(ServiceErrorCode::LOAD_DATA_FAILED, "Player data has not been uploaded.",
                      Lang::serviceErrorLoadDataFailedMsg);
    }
    if (levelNum > request.options.maxLevel) {
        throw Refusal(ServiceErrorCode::LEVEL_UNAVAILABLE, "Attempted to launch unavailable level.",
                      Lang::gameErrorLevelUnavailableMsg);
    }
    if (player.lives < 1 && !HasUnlimitedLives(request, player)) {
        throw Refusal(ServiceErrorCode::NOT_ENOUGH_LIVES, "Not enough lives", Lang::gameErrorNotEnoughLivesMsg);
    }
    PlayerGameData attempt{.level = levelNum,
                           .levelStarted = request.now,
                           .levelDifficulty = difficulty,
                           .boosters = Join(selectedBoosters, ",")};
    AttemptSave("An error occurred while saving the player game data.",
                [&] { request.save.InsertPlayerGameData(attempt); });
    return attempt;
}

FinishGameResponseData FinishGame(Request& request, int gameId, const LevelOutcome& outcome) {
    PlayerData player = GetPlayer(request);
    std::optional<PlayerGameData> attempt = LoadStage([&] { return request.save.LoadPlayerGameDataWithId(gameId); });
    std::vector<InventoryItemData> inventory = LoadStage([&] { return request.save.LoadInventoryItemDataList(); });
    std::vector<PlayerGameData> openAttempts =
        LoadStage([&] { return request.save.LoadPlayerGameDataWithReason(FinishGameReason::None); });
    if (!attempt) {
        throw Refusal(ServiceErrorCode::GAME_NOT_FOUND, Concat("Game with id <", gameId, "> is not found"),
                      Lang::serviceErrorGameNotFoundMsg);
    }
    if (attempt->reason != FinishGameReason::None) {
        throw Refusal(ServiceErrorCode::GAME_ALREADY_FINISHED, "Try to finish already finished game.",
                      Lang::serviceErrorGameAlreadyFinishedMsg);
    }

    std::vector<PrizeData> prizes;
    Attempt(ServiceErrorCode::FINISH_GAME_FAILED, "Finish game task failed", Lang::serviceErrorFinishGameFailedMsg,
            [&] {
                if (outcome.reason == FinishGameReason::Complete) {
                    prizes = RewardWin(request, *attempt, player, outcome.bonusCoins);
                    SpendBoosters(request, *attempt, inventory);
                    CloseOtherAttempts(request, openAttempts, *attempt);
                } else if (outcome.reason != FinishGameReason::NotPlayed) {
                    WithdrawLife(request, *attempt, player);
                    SpendBoosters(request, *attempt, inventory);
                }
                CloseAttempt(request, *attempt, outcome);
            });
    return {player.CreateLivesData(), prizes};
}

std::vector<BoosterType> SettleAbandonedLevels(Request& request, std::vector<PlayerGameData> attempts,
                                               PlayerData& player, std::vector<InventoryItemData>& inventory) {
    for (PlayerGameData& attempt : attempts) {
        CloseAttempt(request, attempt, {.reason = FinishGameReason::CloseApp});
    }
    if (player.lives > 0) {
        WithdrawLife(request, attempts.back(), player);
    }
    return SpendBoosters(request, attempts.back(), inventory);
}

}  // namespace calverin::rules
