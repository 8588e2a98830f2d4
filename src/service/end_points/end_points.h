// The four end points: each checks a request's arguments and queues the task that its factory makes of it.
#pragma once

#include "core/injection/container.h"
#include "core/tasks/task_queue.h"
#include "service/auth_service.h"
#include "service/end_points/request_until_stored_task.h"
#include "service/end_points/task_factories.h"
#include "service/game_service.h"
#include "service/info_service.h"
#include "service/shop_service.h"

namespace calverin {

/// One queue for all four, so that the save changes, and the answers come, in the order of the calls.
struct SaveRequestQueue final : virtual Object {
    Ref<TaskQueue> tasks = Make<TaskQueue>();
    /// Where a request of the player's progress that this device refused is told, to be made again at each
    /// confirmation. Until it is set, as before the windows can show anything, such a request fails.
    IConnectionErrorHandler* faults = nullptr;
};

template <class TaskFactory>
class EndPoint : public Service {
public:
    using Inject = Deps<SaveRequestQueue, TaskFactory>;
    EndPoint(SaveRequestQueue& queue, TaskFactory& taskFactory) : Service(queue.tasks), _taskFactory(taskFactory) {}

protected:
    TaskFactory& _taskFactory;
};

/// For the requests of the player's progress, which the game has often acted on before the answer, as on a level won
/// or money paid: a fault of this device, which the player can mend, is told, and each confirmation makes the request
/// again until the save takes it.
template <class TaskFactory>
class StoringEndPoint : public EndPoint<TaskFactory> {
public:
    StoringEndPoint(SaveRequestQueue& queue, TaskFactory& taskFactory)
        : EndPoint<TaskFactory>(queue, taskFactory), _queue(queue) {}

protected:
    void EnqueueRequest(Ref<ITask> request, const DidComplete& onComplete) {
        Service::EnqueueRequest(KeptUntilStored(std::move(request)), onComplete);
    }
    template <class Response>
    void EnqueueRequest(Ref<ITask> request, const DidCompleteWith<Response>& onComplete) {
        Service::EnqueueRequest(KeptUntilStored(std::move(request)), onComplete);
    }

private:
    Ref<ITask> KeptUntilStored(Ref<ITask> request) const {
        return _queue.faults ? Make<RequestUntilStoredTask>(std::move(request), *_queue.faults) : request;
    }

    SaveRequestQueue& _queue;
};

class AuthService final : public EndPoint<IAuthServiceTaskFactory>, public IAuthService {
public:
    using EndPoint::EndPoint;

    void Auth(DidCompleteWith<AuthResponseData> onComplete) override;
};

class GameService final : public StoringEndPoint<IGameServiceTaskFactory>, public IGameService {
public:
    using StoringEndPoint::StoringEndPoint;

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
    void StoreGameClock(GameClockReading reading, DidComplete onComplete) override;
    void ActivateEnigma(DidCompleteWith<ActivateEnigmaResponseData> onComplete) override;
    void AnswerEnigma(int answer, DidCompleteWith<AnswerEnigmaResponseData> onComplete) override;
};

class InfoService final : public EndPoint<IInfoServiceTaskFactory>, public IInfoService {
public:
    using EndPoint::EndPoint;

    void LoadProducts(PurchaseItemType type, DidCompleteWith<ListResponseData<ProductData>> onComplete) override;
    void LoadSavedGame(DidCompleteWith<LoadSavedGameResponseData> onComplete) override;
    void RefuseSavedGame(std::string cause, DidComplete onComplete) override;
};

class ShopService final : public StoringEndPoint<IShopServiceTaskFactory>, public IShopService {
public:
    using StoringEndPoint::StoringEndPoint;

    void PurchaseProduct(std::string productUid, std::uint32_t price, std::string targetUid,
                         DidCompleteWith<PurchaseProductResponseData> onComplete) override;
    void CheckoutPurchasedProduct(std::string productUid, std::string transactionUid,
                                  DidCompleteWith<CheckoutPurchasedProductResponseData> onComplete) override;
};

}  // namespace calverin
