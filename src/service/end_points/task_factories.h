// What stands behind the end points. Each operation makes the task of one request, whose data is that request's answer;
// the end point has checked the arguments.
#pragma once

#include <cstdint>
#include <string>

#include "app/time/game_clock.h"
#include "core/tasks/task.h"
#include "economy/products/purchase_types.h"
#include "match3/model/game_state.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

class IGameParams;

// Its one task goes into the queue without the repeating wrapper, so it is executed once for each
// call.
class IAuthServiceTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreateAuth() = 0;
};

// Making a task does not run it: it waits its turn in the queue, and earlier requests may change
// the save meanwhile, so what depends on the save belongs in the run. `RequestUntilStoredTask` may
// execute the same task again after a fault of the device, so a task must bear a second run.
class IGameServiceTaskFactory : public virtual IDisposable {
public:
    // The string belongs to the end point's call, which can return before the task runs, so the
    // task needs a copy of its own. The same holds for the other strings taken by reference.
    virtual Ref<ITask> CreateSetMouseName(const std::string& mouseName) = 0;
    virtual Ref<ITask> CreateSetNotifyEnabled(bool enabled) = 0;
    virtual Ref<ITask> CreateCompleteTutorial(const std::string& tutorialId) = 0;
    virtual Ref<ITask> CreateSetIntroShowed() = 0;
    virtual Ref<ITask> CreateAppRateShowed() = 0;
    virtual Ref<ITask> CreateAppRate(int rate) = 0;
    virtual Ref<ITask> CreateSetCustomizableObjectState(const std::string& locationUid, const std::string& objectUid,
                                                        int state) = 0;
    virtual Ref<ITask> StartGame(const IGameParams& gameParams) = 0;
    virtual Ref<ITask> FinishGame(int gameId, int moves, int completedGoalsMask, FinishGameReason reason,
                                  int bonusCoins) = 0;
    virtual Ref<ITask> CreateInvestigationStarting() = 0;
    virtual Ref<ITask> CreateInvestigationStarted() = 0;
    virtual Ref<ITask> CreateDoAction(int missionNum, int actionIndex, int actionCost) = 0;
    virtual Ref<ITask> CreateStartActionTimer(int missionNum, int actionIndex) = 0;
    virtual Ref<ITask> CreateSpeedUpActionTimer(int missionNum, int actionIndex,
                                                const std::string& speedUpTransactionUid) = 0;
    virtual Ref<ITask> CreateActionCompleted(int missionNum, int actionIndex, bool missionCompleted) = 0;
    virtual Ref<ITask> CreateInvestigationCompleted() = 0;
    virtual Ref<ITask> CreateNextChapter() = 0;
    virtual Ref<ITask> CreateUseBooster(BoosterType boosterType) = 0;
    // Any value but `None` can arrive, even one that `IsActive` refuses.
    virtual Ref<ITask> CreateSetUnlockedBooster(BoosterType unlockedBooster) = 0;
    virtual Ref<ITask> CreateTakeDailyBonus() = 0;
    // The one task of this factory that the end point never wraps for repeating.
    virtual Ref<ITask> CreateStoreGameClock(GameClockReading reading) = 0;
    virtual Ref<ITask> CreateActivateEnigma() = 0;
    // From 1 to 4, as the end point has checked.
    virtual Ref<ITask> CreateAnswerEnigma(int answer) = 0;
};

class IInfoServiceTaskFactory : public virtual IDisposable {
public:
    // Executed as soon as it is made, outside the queue, so it may run while queued requests still
    // wait.
    virtual Ref<ITask> CreateLoadProducts(PurchaseItemType type) = 0;
    virtual Ref<ITask> CreateLoadSavedGameData() = 0;
    virtual Ref<ITask> CreateRefuseSavedGame(std::string cause) = 0;
};

// Product and transaction uids arrive filled, but `targetUid` may be empty.
class IShopServiceTaskFactory : public virtual IDisposable {
public:
    virtual Ref<ITask> CreatePurchaseProductTask(const std::string& productUid, std::uint32_t price,
                                                 const std::string& targetUid) = 0;
    virtual Ref<ITask> CreateCheckoutPurchasedProduct(const std::string& productUid,
                                                      const std::string& transactionUid) = 0;
};

}  // namespace calverin
