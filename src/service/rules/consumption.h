// To consume a prize or a product is to grant what it gives. Each step changes the record and stores what it changed.
#pragma once

#include <span>

#include "service/rules/request.h"

namespace calverin::rules {

/// Counts must be above 0.
void ConsumeCoins(Request& request, PlayerData& player, int numCoins);
void ConsumeStars(Request& request, PlayerData& player, int numStars);
void ConsumeBooster(Request& request, BoosterType type, int count);

/// Fills the lives up.
void ConsumeRestoreLives(Request& request, PlayerData& player);

/// Extends a period that is still running.
void ConsumeUnlimitedLives(Request& request, PlayerData& player, TimeSpan duration);

void ConsumePrizes(Request& request, PlayerData& player, std::span<const PrizeData> prizes);

/// The row that holds at least one such booster, or null.
InventoryItemData* FindBoosterInStock(std::vector<InventoryItemData>& inventory, BoosterType type);

}  // namespace calverin::rules
