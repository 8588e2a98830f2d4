// Shows prizes, and mirrors into the player model those that the game service has put into the save.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "core/feature/controller.h"
#include "economy/player/player_item.h"
#include "economy/prizes/prize.h"

namespace calverin {

class IApplication;

struct PrizeErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Prize";
    enum { UNKNOWN, INVALID_PRIZE_TYPE };
};

class IPrizeController : public virtual IController {
public:
    /// Both refuse an empty list.
    virtual Ref<ITask> CreateShowInvestigationPrizeWindow(const std::vector<PrizeData>& prizeList) = 0;
    /// The day's prize is taken from `givenAt`, when the game service gave it.
    virtual Ref<ITask> CreateShowDailyBonusWindow(const std::vector<PrizeData>& prizeList, int currentDay,
                                                  DateTime givenAt = {}) = 0;

    /// Takes and shows the daily bonus if one is due. The application's run type is read when the task starts.
    virtual Ref<ITask> CreateTryShowDailyBonus(Ref<IApplication> application) = 0;

    /// Gives the player model a prize that the game service has put into the save. Unlimited lives run from the
    /// moment that `NoteGiven` noted for the prize, as the save keeps them, or else from now.
    virtual void ConsumePrize(Ref<IPrize> prize, ItemAcquireContext context) = 0;
    /// Notes when the game service gave those of the prizes that run by the clock, unlimited lives, so that the window
    /// that shows them can give them to the player as it closes and they still end when the save has them end.
    /// `givenAt` is that moment, where the client learns of them later; unset for now.
    virtual void NoteGiven(const std::vector<Ref<IPrize>>& prizeList, DateTime givenAt = {}) = 0;
    void ConsumePrizes(const std::vector<Ref<IPrize>>& prizeList, ItemAcquireContext context);
};

class IPrizeTaskFactory : public virtual IDisposable {
public:
    /// No task when every icon is loaded. Only coins, boosters and unlimited lives have one.
    virtual Ref<ITask> CreatePrizeIconsLoader(const std::vector<Ref<IPrize>>& prizeList) = 0;
};

}  // namespace calverin
