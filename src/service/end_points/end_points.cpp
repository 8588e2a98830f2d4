/*
 * Turns each service call into a task of the end point's factory and passes the answer to the
 * caller's callback. Where an argument is checked, that comes first, so a refused one leaves no
 * task behind. `GameService` and `ShopService` queue through `StoringEndPoint`, which can make a
 * request again after a fault of the device, while `AuthService` and `InfoService` queue it
 * plainly. Two calls leave their class's usual way: the game clock is queued without being
 * repeated, and the products are loaded without the queue.
 */
#include "service/end_points/end_points.h"

namespace calverin {

// `AuthService` is a plain `EndPoint`, so this request is not wrapped in a
// `RequestUntilStoredTask`: a fault of the device is its answer.
void AuthService::Auth(DidCompleteWith<AuthResponseData> onComplete) {
    EnqueueRequest(_taskFactory.CreateAuth(), onComplete);
}

void GameService::SetMouseName(std::string mouseName, DidComplete onComplete) {
    RequireNotEmpty(mouseName, "mouseName");
    EnqueueRequest(_taskFactory.CreateSetMouseName(mouseName), onComplete);
}

void GameService::SetNotifyEnabled(bool enabled, DidCompleteWith<BoolResponseData> onComplete) {
    EnqueueRequest(_taskFactory.CreateSetNotifyEnabled(enabled), onComplete);
}

void GameService::CompleteTutorial(std::string tutorialId, DidCompleteWith<TutorialCompleteData> onComplete) {
    RequireNotEmpty(tutorialId, "tutorialId");
    EnqueueRequest(_taskFactory.CreateCompleteTutorial(tutorialId), onComplete);
}

void GameService::SetIntroShowed(DidComplete onComplete) {
    EnqueueRequest(_taskFactory.CreateSetIntroShowed(), onComplete);
}

void GameService::AppRateShowed(DidComplete onComplete) {
    EnqueueRequest(_taskFactory.CreateAppRateShowed(), onComplete);
}

void GameService::AppRate(int rate, DidComplete onComplete) {
    EnqueueRequest(_taskFactory.CreateAppRate(rate), onComplete);
}

void GameService::SetCustomizableObjectState(std::string locationUid, std::string objectUid, int state,
                                             DidComplete onComplete) {
    // Only the two uids are checked. `state` is passed on as it came.
    RequireNotEmpty(locationUid, "locationUid");
    RequireNotEmpty(objectUid, "objectUid");
    EnqueueRequest(_taskFactory.CreateSetCustomizableObjectState(locationUid, objectUid, state), onComplete);
}

void GameService::StartGame(const IGameParams& gameParams, DidCompleteWith<PlayerGameData> onComplete) {
    EnqueueRequest(_taskFactory.StartGame(gameParams), onComplete);
}

void GameService::FinishGame(int gameId, int moves, int completedGoalsMask, FinishGameReason reason, int bonusCoins,
                             DidCompleteWith<FinishGameResponseData> onComplete) {
    EnqueueRequest(_taskFactory.FinishGame(gameId, moves, completedGoalsMask, reason, bonusCoins), onComplete);
}

void GameService::InvestigationStarting(DidComplete onComplete) {
    EnqueueRequest(_taskFactory.CreateInvestigationStarting(), onComplete);
}

void GameService::InvestigationStarted(DidLog onComplete) {
    EnqueueRequest(_taskFactory.CreateInvestigationStarted(), onComplete);
}

void GameService::DoAction(int missionNum, int actionIndex, int actionCost, DidLog onComplete) {
    EnqueueRequest(_taskFactory.CreateDoAction(missionNum, actionIndex, actionCost), onComplete);
}

void GameService::StartTimer(int missionNum, int actionIndex, DidLog onComplete) {
    EnqueueRequest(_taskFactory.CreateStartActionTimer(missionNum, actionIndex), onComplete);
}

void GameService::SpeedUpTimer(int missionNum, int actionIndex, std::string speedUpTransactionUid, DidLog onComplete) {
    // Each speed-up that is queued therefore names its transaction.
    RequireNotEmpty(speedUpTransactionUid, "speedUpTransactionUid");
    EnqueueRequest(_taskFactory.CreateSpeedUpActionTimer(missionNum, actionIndex, speedUpTransactionUid), onComplete);
}

void GameService::ActionCompleted(int missionNum, int actionIndex, bool missionCompleted, DidLog onComplete) {
    EnqueueRequest(_taskFactory.CreateActionCompleted(missionNum, actionIndex, missionCompleted), onComplete);
}

void GameService::InvestigationCompleted(DidCompleteWith<InvestigationCompletedResponseData> onComplete) {
    EnqueueRequest(_taskFactory.CreateInvestigationCompleted(), onComplete);
}

void GameService::NextChapter(DidCompleteWith<NextChapterResponseData> onComplete) {
    EnqueueRequest(_taskFactory.CreateNextChapter(), onComplete);
}

void GameService::UseBooster(BoosterType boosterType, DidComplete onComplete) {
    // An inactive booster throws in the caller's own stack, and `onComplete` hears nothing of it.
    if (!IsActive(boosterType)) {
        throw ArgumentOutOfRangeException("boosterType", Concat("Got not active booster <", boosterType, ">"));
    }
    EnqueueRequest(_taskFactory.CreateUseBooster(boosterType), onComplete);
}

// Unlike `UseBooster`, this does not ask `IsActive`: `None` is the one value that it refuses.
void GameService::SetPlayerUnlockedBooster(BoosterType unlockedBooster, DidComplete onComplete) {
    if (unlockedBooster == BoosterType::None) {
        ThrowInvalidEnum("unlockedBooster", unlockedBooster);
    }
    EnqueueRequest(_taskFactory.CreateSetUnlockedBooster(unlockedBooster), onComplete);
}

void GameService::TakeDailyBonus(DidComplete onComplete) {
    EnqueueRequest(_taskFactory.CreateTakeDailyBonus(), onComplete);
}

// The qualified call passes by `StoringEndPoint::EnqueueRequest`, which would wrap the task and
// hold the queue while the player is told of a fault. A failure goes straight to the callback
// instead, and `GameClockKeeper` decides when to send another reading.
void GameService::StoreGameClock(GameClockReading reading, DidComplete onComplete) {
    // Not kept until stored: a newer reading follows.
    Service::EnqueueRequest(_taskFactory.CreateStoreGameClock(reading), onComplete);
}

void GameService::ActivateEnigma(DidCompleteWith<ActivateEnigmaResponseData> onComplete) {
    EnqueueRequest(_taskFactory.CreateActivateEnigma(), onComplete);
}

void GameService::AnswerEnigma(int answer, DidCompleteWith<AnswerEnigmaResponseData> onComplete) {
    // Answers count from 1 and not from 0: 1 and 4 pass, while 0 and 5 throw.
    if (answer < 1 || answer > 4) {
        throw ArgumentOutOfRangeException("answer");
    }
    EnqueueRequest(_taskFactory.CreateAnswerEnigma(answer), onComplete);
}

// Executed at once and not queued, so it does not wait for the save changes that were asked for
// before it, and its answer may come before theirs.
void InfoService::LoadProducts(PurchaseItemType type, DidCompleteWith<ListResponseData<ProductData>> onComplete) {
    _taskFactory.CreateLoadProducts(type)->Execute(Untyped(onComplete));
}

// Queued, unlike the products, so that it runs after the save changes that were asked for earlier
// and sees their outcome.
void InfoService::LoadSavedGame(DidCompleteWith<LoadSavedGameResponseData> onComplete) {
    EnqueueRequest(_taskFactory.CreateLoadSavedGameData(), onComplete);
}

// The cause is not checked here, so a factory may receive an empty one.
void InfoService::RefuseSavedGame(std::string cause, DidComplete onComplete) {
    EnqueueRequest(_taskFactory.CreateRefuseSavedGame(std::move(cause)), onComplete);
}

// `targetUid` may be empty, as only the product and the callback are required. The callback must
// be there because the outcome of the purchase is told nowhere else by this call.
void ShopService::PurchaseProduct(std::string productUid, std::uint32_t price, std::string targetUid,
                                  DidCompleteWith<PurchaseProductResponseData> onComplete) {
    RequireNotEmpty(productUid, "productUid");
    Require(onComplete, "onComplete");
    EnqueueRequest(_taskFactory.CreatePurchaseProductTask(productUid, price, targetUid), onComplete);
}

// Takes no price, unlike `PurchaseProduct`: the product and its transaction identify what is
// checked out, so neither may be empty.
void ShopService::CheckoutPurchasedProduct(std::string productUid, std::string transactionUid,
                                           DidCompleteWith<CheckoutPurchasedProductResponseData> onComplete) {
    RequireNotEmpty(productUid, "productUid");
    RequireNotEmpty(transactionUid, "transactionUid");
    Require(onComplete, "onComplete");
    EnqueueRequest(_taskFactory.CreateCheckoutPurchasedProduct(productUid, transactionUid), onComplete);
}

}  // namespace calverin
