// The windows in which things are sold and prizes are handed over. Whoever implements this makes each window's view on
// first use and keeps it; every call gives a new task, which ends when the window has closed.
#pragma once

#include <vector>

#include "core/tasks/task.h"

namespace calverin {

class IIconProduct;
class IPlayerLives;
class IPrize;

class IEconomyWindows : public virtual Object {
public:
    virtual Ref<ITask> CreateShowBankWindow() = 0;
    virtual Ref<ITask> CreateShowLivesWindow(Ref<IPlayerLives> lives) = 0;
    virtual bool IsLivesWindowOpened() const = 0;
    virtual Ref<ITask> CreateShowPurchaseComplete(Ref<IIconProduct> product) = 0;

    /// These two give the player model what was won, through `IPrizeController::ConsumePrize`. Days count from 1.
    virtual Ref<ITask> CreateShowInvestigationPrizeWindow(std::vector<Ref<IPrize>> prizeList) = 0;
    virtual Ref<ITask> CreateShowDailyBonusWindow(std::vector<Ref<IPrize>> prizeList, int currentDay) = 0;
};

}  // namespace calverin
