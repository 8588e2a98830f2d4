// An attempt at a level is a row that is opened by the start and settled once: as won, lost or not played.
#pragma once

#include "service/rules/request.h"

namespace calverin::rules {

struct LevelOutcome {
    FinishGameReason reason = FinishGameReason::None;
    int moves = 0;
    int completedGoalsMask = 0;
    int bonusCoins = 0;
};

/// Takes no life: only a loss does.
PlayerGameData StartGame(Request& request, int levelNum, LevelDifficulty difficulty,
                         const std::vector<BoosterType>& selectedBoosters);

FinishGameResponseData FinishGame(Request& request, int gameId, const LevelOutcome& outcome);

/// Settles attempts that an earlier run left open, given oldest first. Only the newest counts as a loss, and a player
/// without lives loses none. Gives the boosters spent.
std::vector<BoosterType> SettleAbandonedLevels(Request& request, std::vector<PlayerGameData> attempts,
                                               PlayerData& player, std::vector<InventoryItemData>& inventory);

}  // namespace calverin::rules
