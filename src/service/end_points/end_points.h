// The four end points: each checks a request's arguments and queues the task that its factory makes of it.
#pragma once

#include "core/injection/container.h"
#include "core/tasks/task_queue.h"
#include "service/auth_service.h"
#include "service/end_points/task_factories.h"
#include "service/game_service.h"
#include "service/info_service.h"
#include "service/shop_service.h"

namespace calverin {

/// One queue for all four, so that the save changes, and the answers come, in the order of the calls.
struct SaveRequestQueue final : virtual Object {
    Ref<TaskQueue> tasks = Make<TaskQueue>();
};

template <class TaskFactory>
class EndPoint : public Service {
public:
    using Inject = Deps<SaveRequestQueue, TaskFactory>;
    EndPoint(SaveRequestQueue& queue, TaskFactory& taskFactory) : Service(queue.tasks), _taskFactory(taskFactory) {}

protected:
    TaskFactory& _taskFactory;
};

class AuthService final : public EndPoint<IAuthServiceTaskFactory>, public IAuthService {
public:
    using EndPoint::EndPoint;

    void Auth(DidCompleteWith<AuthResponseData> onComplete) override;
};

class GameService final : public EndPoint<IGameServiceTaskFactory>, public IGameService {
public:
    using EndPoint::EndPoint;

    void SetMouseName(std::string mouseName, DidComplete onComplete) override;
    void SetNotifyEnabled(bool enabled, DidCompleteWith<BoolResponseData> onComplete) override;
    void CompleteTutorial(std::string tutorialId, DidCompleteWith<TutorialCompleteData> onComplete) override;
    void SetIntroShowed(DidComplete onComplete) override;
    void AppRateShowed(DidComplete onComplete) override;
    void AppRate(int rate, DidComplete onComplete) override;
    void SetCustomizableObjectState(std::string locationUid, std::string objectUid, int state,
                                    DidComplete onComplete) override;
    void StartGame(const IGameParams& gameParams, DidCompleteWith<PlayerGameData> onComplete) override;
    void FinishGame(int gameId, int moves, int completedGoalsMask, FinishGameReason reason, int bonusCoins,
                    DidCompleteWith<FinishGameResponseData> onComplete) override;
    void InvestigationStarting(DidComplete onComplete) override;
    void InvestigationStarted(DidLog onComplete) override;
    void DoAction(int missionNum, int actionIndex, int actionCost, DidLog onComplete) override;
    void StartTimer(int missionNum, int actionIndex, DidLog onComplete) override;
    void SpeedUpTimer(int missionNum, int actionIndex, std::string speedUpTransactionUid, DidLog onComplete) override;
    void ActionCompleted(int missionNum, int actionIndex, bool missionCompleted, DidLog onComplete) override;
    void InvestigationCompleted(DidCompleteWith<InvestigationCompletedResponseData> onComplete) override;
    void NextChapter(DidCompleteWith<NextChapterResponseData> onComplete) override;
    void UseBooster(BoosterType boosterType, DidComplete onComplete) override;
    void SetPlayerUnlockedBooster(BoosterType unlockedBooster, DidComplete onComplete) override;
    void TakeDailyBonus(DidComplete onComplete) override;
    void ActivateEnigma(DidCompleteWith<ActivateEnigmaResponseData> onComplete) override;
    void AnswerEnigma(int answer, DidCompleteWith<AnswerEnigmaResponseData> onComplete) override;
};

class InfoService final : public EndPoint<IInfoServiceTaskFactory>, public IInfoService {
public:
    using EndPoint::EndPoint;

    void LoadProducts(PurchaseItemType type, DidCompleteWith<ListResponseData<ProductData>> onComplete) override;
    void LoadSavedGame(DidCompleteWith<LoadSavedGameResponseData> onComplete) override;
};

class ShopService final : public EndPoint<IShopServiceTaskFactory>, public IShopService {
public:
    using EndPoint::EndPoint;

    void PurchaseProduct(std::string productUid, std::uint32_t price, std::string targetUid,
                         DidCompleteWith<PurchaseProductResponseData> onComplete) override;
    void CheckoutPurchasedProduct(std::string productUid, std::string transactionUid,
                                  DidCompleteWith<CheckoutPurchasedProductResponseData> onComplete) override;
};

}  // namespace calverin
