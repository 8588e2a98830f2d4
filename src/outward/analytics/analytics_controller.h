// Records what the player gains and spends.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/feature/controller.h"
#include "economy/player/player_item.h"
#include "match3/model/board_types.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

// Callers give the item, the amount and the reason. The level and chapter are read at the moment
// of the call, so a gain reported after a change of chapter is filed under the new one.
class IAnalyticsController : public virtual IController {
public:
    /// Only the first call in the life of an installation is reported.
    virtual void ClaimFirstInteraction(std::string_view actionId) = 0;

    // Amounts are passed on as given, without a check of sign or range.
    virtual void SpentLives(int count, ItemSpendContext context) = 0;
    virtual void AcquireLives(int count, ItemAcquireContext context) = 0;
    // The amount is a time here: 3600 stands for one hour, not for 3600 lives.
    virtual void AcquireUnlimitedLives(int seconds, ItemAcquireContext context) = 0;
    virtual void SpentBooster(BoosterType type, int count, ItemSpendContext context) = 0;
    virtual void AcquireBooster(BoosterType type, int count, ItemAcquireContext context) = 0;
    virtual void SpentStars(int count, ItemSpendContext context) = 0;
    virtual void AcquireStars(int count, ItemAcquireContext context) = 0;
    virtual void SpentCoins(int count, ItemSpendContext context) = 0;
    virtual void AcquireCoins(int count, ItemAcquireContext context) = 0;
    virtual void AcquireAdditionalMoves(int count, ItemAcquireContext context) = 0;
    virtual void AcquireGameComboBonus(ComboType type, int count, ItemAcquireContext context) = 0;
    // Takes no count, because each call reports exactly one speed-up.
    virtual void AcquireMissionActionSpeedUp(std::uint16_t missionNum, std::uint16_t actionIndex,
                                             ItemAcquireContext context) = 0;
};

}  // namespace calverin
