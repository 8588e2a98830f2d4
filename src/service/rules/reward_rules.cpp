/*
 * Grants and spends the player's goods by changing copies of the save's rows and writing them
 * back. The daily bonus, unlocking and riddles start from GetPlayer, while using a booster touches
 * the inventory alone. Conditions are checked before the first change, and a failed one throws
 * Refusal. Goods are handed out through the Consume functions, which get the same player copy
 * where prizes are involved, so the copy is saved after them.
 */
#include "service/rules/reward_rules.h"

#include "economy/prizes/daily_bonus_due.h"
#include "service/catalogue/catalogue.h"
#include "service/rules/consumption.h"
#include "service/rules/player_rules.h"
#include "story/location/enigma/enigma_data.h"
#include "support/collections/lists.h"

namespace calverin::rules {
namespace {

// The same answer number counts as right for every riddle; any other number earns the lose prizes.
constexpr int kRightAnswerId = 1;

}  // namespace

void TakeDailyBonus(Request& request) {
    constexpr TimeSpan kDay = TimeSpan::FromDays(1);
    PlayerData player = GetPlayer(request);
    const DateTime today = request.now.date();
    // A save without a bonus so far is treated as if the last one had been taken a day ago.
    const DateTime last = player.dailyBonusReceived.isSet() ? player.dailyBonusReceived : request.now - kDay;
    const DateTime due = DailyBonusDue(last);
    // Today is the date without its time, so a bonus due on 10 May passes at any hour of 10 May,
    // and one due on 11 May is refused.
    if (due > today) {
        throw Refusal(ServiceErrorCode::DAILY_BONUS_COOLDOWN,
                      Concat("Bonus already received today.Bonus received: ", last, ", now: ", request.now),
                      Lang::serviceErrorFailedTakeDailyBonus);
    }

    const std::span<const PrizeData> series = SQLitePrizesGeneratedData::dailyBonus();
    // Worked out from the previous day number and moment, so it must come before both are
    // overwritten below.
    const int day =
        DailyBonusDayAt(player.dailyBonusReceivedDay, player.dailyBonusReceived, request.now, std::ssize(series));
    player.dailyBonusReceivedDay = day;
    player.dailyBonusReceived = request.now;
    // Days count from 1 and the table from 0: day 3 takes the one entry at index 2. The day must
    // lie between 1 and the table's size, as subspan does not check it.
    ConsumePrizes(request, player, series.subspan(day - 1, 1));
    request.save.SavePlayerData(player);
}

BoolResponseData UseBooster(Request& request, BoosterType boosterType) {
    constexpr int kCode = ServiceErrorCode::INVENTORY_ITEM_NOT_AVAILABLE;
    const ILocalizedString& message = Lang::serviceErrorInventoryItemNotAvailableFailedMsg;
    const std::string description = Concat(boosterType, " booster hasn't been found (or not enough) in inventory");

    std::vector<InventoryItemData> inventory = LoadStage([&] { return request.save.LoadInventoryItemDataList(); });
    // Points into the local inventory, so the list must stay unchanged until the row is saved.
    InventoryItemData* item = FindBoosterInStock(inventory, boosterType);
    if (!item) {
        throw Refusal(kCode, description, message);
    }
    --item->count;
    // Only the row that changed is written, and a failing save is reported just as a missing
    // booster is.
    Attempt(kCode, description, message, [&] { request.save.SaveInventoryItemData(*item); });
    return {true};
}

void SetUnlockedBooster(Request& request, BoosterType unlockedBooster) {
    PlayerData player = GetPlayer(request);
    // Without this check a repeated request would grant the first stock again.
    if (Contains(player.unlockedBoosters, ToNumber(unlockedBooster))) {
        throw Refusal(ServiceErrorCode::BOOSTER_ALREADY_UNLOCKED, "Booster already unlocked",
                      Lang::serviceErrorUnlockBoosterFailedMsg);
    }
    // The stock comes first: if granting it throws, the booster is not listed as unlocked.
    Attempt(ServiceErrorCode::CANT_CREATE_BOOSTER, "Create booster failed", Lang::serviceErrorCantConsumeProductMsg,
            [&] { ConsumeBooster(request, unlockedBooster, request.options.unlockBoosterPrizeCount); });
    player.unlockedBoosters.push_back(ToNumber(unlockedBooster));
    SavePlayerParams(request, player, {"unlockedBoosters"});
}

ActivateEnigmaResponseData ActivateEnigma(Request& request) {
    PlayerData player = GetPlayer(request);
    if (player.isEnigmaActivated) {
        throw Refusal(ServiceErrorCode::ENIGMA_ACTIVATED_ALREADY, "Enigma has been activated already.",
                      Lang::serviceErrorEnigmaActivatedAlready);
    }
    // Riddles begin with the table's first entry, so the table must hold at least one.
    const EnigmaData& first = EnigmaDataProvider::data().front();
    player.isEnigmaActivated = true;
    player.enigmaCurrentId = first.id;
    SavePlayerParams(request, player, {"isEnigmaActivated", "enigmaCurrentId"});
    return {&first};
}

AnswerEnigmaResponseData AnswerEnigma(Request& request, int answer) {
    PlayerData player = GetPlayer(request);
    if (!player.isEnigmaActivated) {
        throw Refusal(ServiceErrorCode::ENIGMA_IS_NOT_ACTIVATED, "Enigma is not activated.",
                      Lang::serviceErrorEnigmaIsNotActivated);
    }
    if (!EnigmaUtil::IsDue(player.enigmaLastTry, request.options.enigmaPlayPeriod, request.now)) {
        throw Refusal(ServiceErrorCode::ENIGMA_COOLDOWN, "Enigma cooldown is active.",
                      Lang::serviceErrorEnigmaCooldown);
    }
    const EnigmaData* current = player.CreateEnigmaData().current;
    if (!current) {
        throw Refusal(ServiceErrorCode::ENIGMA_NOT_FOUND, "Current enigma not found.",
                      Lang::serviceErrorEnigmaNotFound);
    }

    // The list is optional in the save; the first answer creates it empty. The reference changes
    // the player's own list.
    std::vector<std::string>& completed =
        player.enigmaCompleted ? *player.enigmaCompleted : player.enigmaCompleted.emplace();
    completed.push_back(current->id);
    // The riddle just answered is already in the list, so it counts as completed when the next is
    // picked. Null means there is no next one, and the response carries that null.
    const EnigmaData* next = EnigmaUtil::GetNextEnigma(EnigmaDataProvider::data(), completed);
    player.enigmaCurrentId = next ? next->id : "";
    player.enigmaLastTry = request.now;

    const bool isRight = answer == kRightAnswerId;
    const std::vector<PrizeData>& prizes = isRight ? current->winPrizes : current->losePrizes;
    // The list, the next riddle and the time of the try have changed only in memory so far; this
    // one save stores them after the prizes.
    AttemptSave("Enigma answer failed.", [&] {
        ConsumePrizes(request, player, prizes);
        request.save.SavePlayerData(player);
    });
    return {isRight, next, request.now, prizes};
}

}  // namespace calverin::rules
