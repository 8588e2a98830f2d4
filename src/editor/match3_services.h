// The game and information end points of a level in the editor: games are started and boosters used without a save,
// and every booster is available from the first level.
#pragma once

#include "service/end_points/end_points.h"

namespace calverin::editor {

/// Answers inside the call, or refuses.
class Match3GameService final : public Disposable, public IGameService {
public:
    void SetMouseName(std::string mouseName, DidComplete onComplete) override;
    void SetNotifyEnabled(bool enabled, DidCompleteWith<BoolResponseData> onComplete) override;
    void CompleteTutorial(std::string tutorialId, DidCompleteWith<TutorialCompleteData> onComplete) override;
    void SetIntroShowed(DidComplete onComplete) override;
    void AppRateShowed(DidComplete onComplete) override;
    void AppRate(int rate, DidComplete onComplete) override;
    void SetCustomizableObjectState(std::string locationUid, std::string objectUid, int state,
                                    DidComplete onComplete) override;
    /// Numbers the games from 1. Without a callback, it does nothing.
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

private:
    int _gameId = 0;
};

/// The game's end point, but a booster of the catalogue is available at every level and newly unlocked at none.
class Match3InfoService final : public Disposable, public IInfoService {
public:
    using Inject = Deps<SaveRequestQueue, IInfoServiceTaskFactory>;
    Match3InfoService(SaveRequestQueue& queue, IInfoServiceTaskFactory& taskFactory);

    /// A failed answer reaches the caller as it came.
    void LoadProducts(PurchaseItemType type, DidCompleteWith<ListResponseData<ProductData>> onComplete) override;
    void LoadSavedGame(DidCompleteWith<LoadSavedGameResponseData> onComplete) override;
    void RefuseSavedGame(std::string cause, DidComplete onComplete) override;

private:
    void DoManagedDispose() override;

    Ref<InfoService> _infoService;
};

}  // namespace calverin::editor
