// What a player can hold, and the occasions on which it is gained and spent.
#pragma once

#include "base/enum.h"

namespace calverin {

NAMED_ENUM(PlayerItemType, Coin, Life, UnlimitedLives, Booster, Star, AdditionalMoves, GameComboBonus,
           MissionActionSpeedUp);
NAMED_ENUM(ItemAcquireContext, ConsoleCommand, Purchased, Prize, Refund, UnlockBonus, Enigma);
NAMED_ENUM(ItemSpendContext, ConsoleCommand, LevelFailed, Apply, StartMissionAction, Purchase);

}  // namespace calverin
