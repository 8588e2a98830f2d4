#include "editor/match3_services.h"

#include "editor/match3_settings.h"

namespace calverin::editor {

void Match3GameService::SetMouseName(std::string /*mouseName*/, DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::SetNotifyEnabled(bool /*enabled*/, DidCompleteWith<BoolResponseData> /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::CompleteTutorial(std::string /*tutorialId*/,
                                         DidCompleteWith<TutorialCompleteData> /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::SetIntroShowed(DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::AppRateShowed(DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::AppRate(int /*rate*/, DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::SetCustomizableObjectState(std::string /*locationUid*/, std::string /*objectUid*/,
                                                   int /*state*/, DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::StartGame(const IGameParams& /*gameParams*/, DidCompleteWith<PlayerGameData> onComplete) {
    // Leaves before the counter moves, so a start that nobody listens to uses up no number.
    if (!onComplete) {
        return;
    }
    PlayerGameData game;
    // Incremented before use: `_gameId` starts at 0, so the first answered start gets 1 and the
    // second 2. The other fields of `game` keep their defaults, and the parameters of the game are
    // not looked at.
    game.id = ++_gameId;
    onComplete(ResultOf<PlayerGameData>::Success(game));
}

void Match3GameService::FinishGame(int /*gameId*/, int /*moves*/, int /*completedGoalsMask*/,
                                   FinishGameReason /*reason*/, int /*bonusCoins*/,
                                   DidCompleteWith<FinishGameResponseData> /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::InvestigationStarting(DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::InvestigationStarted(DidLog /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::DoAction(int /*missionNum*/, int /*actionIndex*/, int /*actionCost*/, DidLog /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::StartTimer(int /*missionNum*/, int /*actionIndex*/, DidLog /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::SpeedUpTimer(int /*missionNum*/, int /*actionIndex*/, std::string /*speedUpTransactionUid*/,
                                     DidLog /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::ActionCompleted(int /*missionNum*/, int /*actionIndex*/, bool /*missionCompleted*/,
                                        DidLog /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::InvestigationCompleted(DidCompleteWith<InvestigationCompletedResponseData> /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::NextChapter(DidCompleteWith<NextChapterResponseData> /*onComplete*/) {
    ThrowNotNeeded();
}

// Succeeds for whichever booster type comes in and records nothing, so the same booster can be
// used again and again.
void Match3GameService::UseBooster(BoosterType /*boosterType*/, DidComplete onComplete) {
    if (onComplete) {
        onComplete(Result::Success());
    }
}

void Match3GameService::SetPlayerUnlockedBooster(BoosterType /*unlockedBooster*/, DidComplete /*onComplete*/) {
    ThrowNotNeeded();
}

// The same exception type as `ThrowNotNeeded()` throws, but without the `kNotNeeded` text, so a
// handler that tells refusals by their message does not match this one.
void Match3GameService::TakeDailyBonus(DidComplete /*onComplete*/) {
    throw NotImplementedException();
}

void Match3GameService::StoreGameClock(GameClockReading /*reading*/, DidComplete /*onComplete*/) {
    throw NotImplementedException();
}

void Match3GameService::ActivateEnigma(DidCompleteWith<ActivateEnigmaResponseData> /*onComplete*/) {
    ThrowNotNeeded();
}

void Match3GameService::AnswerEnigma(int /*answer*/, DidCompleteWith<AnswerEnigmaResponseData> /*onComplete*/) {
    ThrowNotNeeded();
}

Match3InfoService::Match3InfoService(SaveRequestQueue& queue, IInfoServiceTaskFactory& taskFactory)
    : _infoService(Make<InfoService>(queue, taskFactory)) {}

void Match3InfoService::LoadProducts(PurchaseItemType type, DidCompleteWith<ListResponseData<ProductData>> onComplete) {
    // The callback given to the inner service captures the type and the caller's callback but not
    // `this`, so an answer does not touch this object.
    Require(_infoService, "_infoService")
        ->LoadProducts(
            type, [type, onComplete = std::move(onComplete)](const ResultOf<ListResponseData<ProductData>>& answer) {
                // The answer does not say here what was asked for, hence the captured `type`.
                // Other product types and failures go on unchanged, and the error test must come
                // before `value()` is read.
                if (type != PurchaseItemType::Booster || answer.error()) {
                    return onComplete ? onComplete(answer) : void();
                }
                // The answer arrives as const, so the list is copied and the changes are made to
                // the copy.
                ListResponseData<ProductData> products = answer.value();
                for (ProductData& product : products.list) {
                    // `get_if` gives null for an entry that holds another kind of product, which
                    // then stays as it is. A booster that arrives with `availabilityLevel` 12
                    // leaves with 0.
                    if (auto* booster = std::get_if<BoosterData>(&product.data)) {
                        booster->availabilityLevel = 0;
                    }
                }
                if (onComplete) {
                    onComplete(ResultOf<ListResponseData<ProductData>>::Success(std::move(products)));
                }
            });
}

void Match3InfoService::LoadSavedGame(DidCompleteWith<LoadSavedGameResponseData> onComplete) {
    Require(_infoService, "_infoService")->LoadSavedGame(std::move(onComplete));
}

void Match3InfoService::RefuseSavedGame(std::string cause, DidComplete onComplete) {
    Require(_infoService, "_infoService")->RefuseSavedGame(std::move(cause), std::move(onComplete));
}

void Match3InfoService::DoManagedDispose() {
    // The member is emptied before `Dispose()` runs, so a second disposal finds null and does
    // nothing, while the local reference keeps the service alive until the call is over.
    if (const auto service = std::exchange(_infoService, nullptr)) {
        service->Dispose();
    }
}

}  // namespace calverin::editor
