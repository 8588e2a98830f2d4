// Mirrors into the model the lives that the game service has changed in the save, and delivers bought lives.
#pragma once

#include "core/feature/controller.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player_item.h"

namespace calverin {

struct PlayerLivesErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Player.Lives";
    enum { UNKNOWN };
};

class ILivesController : public virtual IController {
public:
    /// Given by the player controller's set-up.
    virtual const Ref<IPlayerLives>& lives() const = 0;
    virtual void setLives(Ref<IPlayerLives> lives) = 0;

    /// Without an upper bound.
    virtual void AddLives(int count, ItemAcquireContext context) = 0;
    /// Does nothing while lives are unlimited; otherwise starts restoring.
    virtual void SpendLives(int count, ItemSpendContext context) = 0;
    /// Refuses a moment that has passed.
    virtual void SetUnlimited(DateTime until, ItemAcquireContext context) = 0;
    /// Lengthens the running period of unlimited lives, or starts one, from `givenAt` (now where unset), the moment
    /// at which the game service gave them.
    virtual void ExtendUnlimited(TimeSpan duration, ItemAcquireContext context, DateTime givenAt = {}) = 0;

    virtual bool IsLivesWindowOpened() const = 0;
    virtual Ref<ITask> CreateShowWindow() = 0;
};

}  // namespace calverin
