// What the requests of the game service answer with.
#pragma once

#include <string>
#include <vector>

#include "economy/inventory/inventory_item_data.h"
#include "economy/player/player_data.h"
#include "economy/prizes/prize_data.h"
#include "game/level/game_stat.h"
#include "story/investigation/saved_investigation.h"

namespace calverin {

struct AuthResponseData {
    PlayerData player;
    std::vector<InventoryItemData> inventory;
    bool isNewUser = false;
    std::vector<TutorialCompleteData> tutorial;
    /// A level was still open from the last run, and has been settled as lost.
    bool isAutoFinishLevel = false;
    /// What that settlement took from the inventory.
    std::vector<BoosterType> spentPassiveBoosters;
    /// The three newest attempts, newest first, as they were before any settlement.
    std::vector<GameStat> lastGameStats;
    std::vector<CustomizableItemData> customizableItems;
};

struct BoolResponseData {
    bool value = false;
};

template <class Item>
struct ListResponseData {
    std::vector<Item> list;
};

struct CheckoutPurchasedProductResponseData {
    std::string productId;
    std::string transactionUid;
    /// The save had this transaction already and nothing was granted: confirm it to the store, and apply nothing.
    bool isRepeat = false;
};

struct PurchaseProductResponseData {
    /// The coins paid.
    int withdraw = 0;
    std::string transactionUid;
};

struct LoadSavedGameResponseData {
    CurrentInvestigationData investigation;

    std::string ToString() const { return Concat("LoadSavedGameResponseData{investigation=", investigation, ", }"); }
};

struct ActivateEnigmaResponseData {
    const EnigmaData* currentEnigma = nullptr;
};

struct AnswerEnigmaResponseData {
    bool isRight = false;
    /// The next riddle; null after the last.
    const EnigmaData* current = nullptr;
    DateTime lastTry;
    std::vector<PrizeData> prizes;
};

struct FinishGameResponseData {
    LivesData lives;
    /// Empty unless the level was won.
    std::vector<PrizeData> prizes;
};

struct InvestigationCompletedResponseData {
    std::vector<PrizeData> prizes;
    InvestigationLogEntryData logEntry;
};

struct NextChapterResponseData {
    int season = 0;
    int chapter = 0;
};

}  // namespace calverin
