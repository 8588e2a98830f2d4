/*
 * Grants prizes to the player. `ConsumePrizes` takes them in order, `ConsumePrize` picks the
 * function by type, and that function changes the `PlayerData` in memory before it saves the
 * fields concerned; boosters go to the inventory instead. If a later prize fails, the earlier ones
 * stay in `player`, and it is for the surrounding transaction to undo them in the save.
 */
#include "service/rules/consumption.h"

#include <algorithm>

#include "economy/lives/lives_due.h"
#include "service/rules/player_rules.h"

namespace calverin::rules {
namespace {

// Gives the count back so that it can stand inside an addition: for 0 or -5 it throws before the
// sum is assigned, and the total stays as it was.
int RequireAboveZero(int count, std::string_view paramName) {
    if (count < 1) {
        throw ArgumentOutOfRangeException(paramName);
    }
    return count;
}

void ConsumePrize(Request& request, PlayerData& player, const PrizeData& prize) {
    switch (prize.type) {
        case PrizeType::Coins:
            return ConsumeCoins(request, player, prize.count);
        case PrizeType::Lives:
            // The prize's count is not read: lives are filled to the maximum whatever it says.
            return ConsumeRestoreLives(request, player);
        case PrizeType::Booster:
            return ConsumeBooster(request, static_cast<BoosterType>(prize.itemId), prize.count);
        case PrizeType::Stars:
            return ConsumeStars(request, player, prize.count);
        case PrizeType::UnlimitedLives:
            // The count is in minutes, so 90 gives an hour and a half.
            return ConsumeUnlimitedLives(request, player, TimeSpan::FromMinutes(prize.count));
        default:
            throw ArgumentException(Concat("Consume for type <", prize.type, "> is undefined"), "prizeData");
    }
}

}  // namespace

void ConsumeCoins(Request& request, PlayerData& player, int numCoins) {
    player.cash += RequireAboveZero(numCoins, "numCoins");
    SavePlayerParams(request, player, {"cash"});
}

void ConsumeStars(Request& request, PlayerData& player, int numStars) {
    player.stars += RequireAboveZero(numStars, "numStars");
    SavePlayerParams(request, player, {"stars"});
}

void ConsumeBooster(Request& request, BoosterType type, int count) {
    if (type == BoosterType::None) {
        ThrowInvalidEnum("type", type);
    }
    // Used when the inventory has no row for this booster. A grant of 3 then saves 3, and with 2
    // already in stock it saves 5.
    const InventoryItemData none{InventoryItemType::Booster, ToNumber(type), 0};
    InventoryItemData item = AttemptLoad(Concat("Load booster ", type, " from inventory failed"), [&] {
        return request.save.LoadInventoryItemData(none.type, none.itemId).value_or(none);
    });
    item.count += RequireAboveZero(count, "count");
    AttemptSave(Concat("Save booster ", type, " failed."), [&] { request.save.SaveInventoryItemData(item); });
}

void ConsumeRestoreLives(Request& request, PlayerData& player) {
    // With lives full or above the maximum nothing is written, and `livesRestore` keeps its value.
    if (player.lives >= request.options.livesMax) {
        return;
    }
    player.lives = request.options.livesMax;
    player.livesRestore = request.now;
    SavePlayerParams(request, player, {"lives", "livesRestore"});
}

void ConsumeUnlimitedLives(Request& request, PlayerData& player, TimeSpan duration) {
    // A running period goes on from where it ends by the present clock, which a clock once fast does not put off.
    const TimedWait running = UnlimitedLivesWait(player.infLives, player.infLivesPeriod, request.now);
    // A new period is added to a running one. With 20 minutes left, a grant of 30 ends 50 minutes
    // from now; with none left, it ends 30 minutes from now.
    const DateTime from = running.IsOverBy(request.now) ? request.now : running.EndBy(request.now);
    player.infLives = from + duration;
    // Worked out from the new end, so it must follow the line that sets `infLives`; the two are
    // saved together.
    player.infLivesPeriod = UnlimitedLivesPeriodSeconds(player.infLives, request.now);
    player.lives = request.options.livesMax;
    player.livesRestore = request.now;
    AttemptSave("Save player infinity lives time failed", [&] {
        request.save.SavePlayerParams(player, {"infLives", "infLivesPeriod", "lives", "livesRestore"});
    });
}

void ConsumePrizes(Request& request, PlayerData& player, std::span<const PrizeData> prizes) {
    for (const PrizeData& prize : prizes) {
        try {
            ConsumePrize(request, player, prize);
        } catch (const ArgumentException&) {
            // Bad prize data becomes a refusal that can be told to the player, with the first
            // exception kept as its cause. Other exceptions, such as a refusal already made, pass
            // through unchanged.
            throw Refusal(ServiceErrorCode::CANT_CONSUME_PRODUCT, "Invalid prize data",
                          Lang::serviceErrorCantConsumeProductMsg, std::current_exception());
        }
    }
}

// The pointer leads into the caller's vector and holds only until that vector is resized or
// destroyed. A row with a count of 0 gives null, just like a missing one.
InventoryItemData* FindBoosterInStock(std::vector<InventoryItemData>& inventory, BoosterType type) {
    const auto found = std::find_if(inventory.begin(), inventory.end(), [&](const InventoryItemData& item) {
        return item.itemId == ToNumber(type) && item.count > 0;
    });
    return found == inventory.end() ? nullptr : &*found;
}

}  // namespace calverin::rules
