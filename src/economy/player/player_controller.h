// Owns the player model, and mirrors into it the coins and stars that the game service has changed in the save.
#pragma once

#include "core/feature/controller.h"
#include "economy/player/player.h"
#include "economy/player/player_item.h"

namespace calverin {

class IPlayerController : public virtual IController {
public:
    /// Empty before the set-up; all zeros until the authentication has filled it.
    virtual const Ref<IPlayer>& current() const = 0;

    /// A count must be at least 1. A stock never goes below 0, and only what really changed is reported to analytics.
    virtual void SpendStars(int count, ItemSpendContext context) = 0;
    virtual void AddStars(int count, ItemAcquireContext context) = 0;
    virtual void SpendCoins(int count, ItemSpendContext context) = 0;
    virtual void AddCoins(int count, ItemAcquireContext context) = 0;

    /// Both change the model at once and then ask the service, whose failure is only logged.
    virtual void AppRate(int rate) = 0;
    virtual void AppRateShowed() = 0;
};

}  // namespace calverin
