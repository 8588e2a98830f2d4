// The request factories that the game runs on: the rules, applied in this process to the save database.
#pragma once

#include "service/end_points/task_factories.h"
#include "service/local/service_task_factory.h"

namespace calverin {

// Like the other factories here, it joins two bases: `SQLiteServiceTaskFactory` supplies
// `CreateRequest` and the controllers, and the interface is what the callers see. The inherited
// constructor keeps references, so the controllers must outlive the factory. A task in turn refers
// to the factory that made it, so the factory must outlive its tasks.
class SQLiteAuthServiceTaskFactory final : public SQLiteServiceTaskFactory, public IAuthServiceTaskFactory {
public:
    using SQLiteServiceTaskFactory::SQLiteServiceTaskFactory;

    Ref<ITask> CreateAuth() override;
};

// The methods only build a task, including `StartGame` and `FinishGame`, whose names lack
// `Create`. The save is not touched until the task is executed.
class SQLiteGameServiceTaskFactory final : public SQLiteServiceTaskFactory, public IGameServiceTaskFactory {
public:
    using SQLiteServiceTaskFactory::SQLiteServiceTaskFactory;

    Ref<ITask> CreateSetMouseName(const std::string& mouseName) override;
    Ref<ITask> CreateSetNotifyEnabled(bool enabled) override;
    Ref<ITask> CreateCompleteTutorial(const std::string& tutorialId) override;
    Ref<ITask> CreateSetIntroShowed() override;
    Ref<ITask> CreateAppRateShowed() override;
    Ref<ITask> CreateAppRate(int rate) override;
    Ref<ITask> CreateSetCustomizableObjectState(const std::string& locationUid, const std::string& objectUid,
                                                int state) override;
    // `gameParams` has to last only for the call.
    Ref<ITask> StartGame(const IGameParams& gameParams) override;
    Ref<ITask> FinishGame(int gameId, int moves, int completedGoalsMask, FinishGameReason reason,
                          int bonusCoins) override;
    Ref<ITask> CreateInvestigationStarting() override;
    Ref<ITask> CreateInvestigationStarted() override;
    Ref<ITask> CreateDoAction(int missionNum, int actionIndex, int actionCost) override;
    Ref<ITask> CreateStartActionTimer(int missionNum, int actionIndex) override;
    // `speedUpTransactionUid` is there for the interface's sake and does not reach the rule.
    Ref<ITask> CreateSpeedUpActionTimer(int missionNum, int actionIndex,
                                        const std::string& speedUpTransactionUid) override;
    Ref<ITask> CreateActionCompleted(int missionNum, int actionIndex, bool missionCompleted) override;
    Ref<ITask> CreateInvestigationCompleted() override;
    Ref<ITask> CreateNextChapter() override;
    Ref<ITask> CreateUseBooster(BoosterType boosterType) override;
    Ref<ITask> CreateSetUnlockedBooster(BoosterType unlockedBooster) override;
    Ref<ITask> CreateTakeDailyBonus() override;
    Ref<ITask> CreateStoreGameClock(GameClockReading reading) override;
    Ref<ITask> CreateActivateEnigma() override;
    Ref<ITask> CreateAnswerEnigma(int answer) override;
};

// Mixes two kinds of task: the products are answered at creation, while the saved game's requests
// go through a transaction like those of the other factories.
class SQLiteInfoServiceTaskFactory final : public SQLiteServiceTaskFactory, public IInfoServiceTaskFactory {
public:
    using SQLiteServiceTaskFactory::SQLiteServiceTaskFactory;

    // The answer is that of the moment of creation, not of execution.
    Ref<ITask> CreateLoadProducts(PurchaseItemType type) override;
    Ref<ITask> CreateLoadSavedGameData() override;
    Ref<ITask> CreateRefuseSavedGame(std::string cause) override;
};

// Each purchase request is one transaction, so what its rule writes to the save is kept or undone
// as a whole.
class SQLiteShopServiceTaskFactory final : public SQLiteServiceTaskFactory, public IShopServiceTaskFactory {
public:
    using SQLiteServiceTaskFactory::SQLiteServiceTaskFactory;

    // `targetUid` is not passed to the rule.
    Ref<ITask> CreatePurchaseProductTask(const std::string& productUid, std::uint32_t price,
                                         const std::string& targetUid) override;
    Ref<ITask> CreateCheckoutPurchasedProduct(const std::string& productUid,
                                              const std::string& transactionUid) override;
};

}  // namespace calverin
