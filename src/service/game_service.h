// The requests that move the player through the game: levels, the investigation, boosters, riddles and the profile.
#pragma once

#include "app/time/game_clock.h"
#include "match3/model/level/player_game_data.h"
#include "service/responses.h"
#include "service/service.h"

namespace calverin {

class IGameParams;

class IGameService : public virtual IService {
public:
    /// Hears the log entry that the request wrote.
    using DidLog = DidCompleteWith<InvestigationLogEntryData>;

    virtual void SetMouseName(std::string mouseName, DidComplete onComplete) = 0;
    virtual void SetNotifyEnabled(bool enabled, DidCompleteWith<BoolResponseData> onComplete) = 0;
    virtual void CompleteTutorial(std::string tutorialId, DidCompleteWith<TutorialCompleteData> onComplete) = 0;
    virtual void SetIntroShowed(DidComplete onComplete) = 0;
    virtual void AppRateShowed(DidComplete onComplete) = 0;
    virtual void AppRate(int rate, DidComplete onComplete) = 0;
    virtual void SetCustomizableObjectState(std::string locationUid, std::string objectUid, int state,
                                            DidComplete onComplete) = 0;

    /// The id of the answer is the game id.
    virtual void StartGame(const IGameParams& gameParams, DidCompleteWith<PlayerGameData> onComplete) = 0;
    virtual void FinishGame(int gameId, int moves, int completedGoalsMask, FinishGameReason reason, int bonusCoins,
                            DidCompleteWith<FinishGameResponseData> onComplete) = 0;

    virtual void InvestigationStarting(DidComplete onComplete) = 0;
    virtual void InvestigationStarted(DidLog onComplete) = 0;
    virtual void DoAction(int missionNum, int actionIndex, int actionCost, DidLog onComplete) = 0;
    virtual void StartTimer(int missionNum, int actionIndex, DidLog onComplete) = 0;
    /// Charges nothing: the speed-up has been bought as a product.
    virtual void SpeedUpTimer(int missionNum, int actionIndex, std::string speedUpTransactionUid,
                              DidLog onComplete) = 0;
    virtual void ActionCompleted(int missionNum, int actionIndex, bool missionCompleted, DidLog onComplete) = 0;
    virtual void InvestigationCompleted(DidCompleteWith<InvestigationCompletedResponseData> onComplete) = 0;
    virtual void NextChapter(DidCompleteWith<NextChapterResponseData> onComplete) = 0;

    /// For an active booster only.
    virtual void UseBooster(BoosterType boosterType, DidComplete onComplete) = 0;
    virtual void SetPlayerUnlockedBooster(BoosterType unlockedBooster, DidComplete onComplete) = 0;
    virtual void TakeDailyBonus(DidComplete onComplete) = 0;
    /// Keeps the game clock's reading, from which the next start goes on. A failure is not told to the player: the
    /// next reading is stored a second later.
    virtual void StoreGameClock(GameClockReading reading, DidComplete onComplete) = 0;
    virtual void ActivateEnigma(DidCompleteWith<ActivateEnigmaResponseData> onComplete) = 0;
    /// The answers are numbered from 1 to 4, and 1 is the right one.
    virtual void AnswerEnigma(int answer, DidCompleteWith<AnswerEnigmaResponseData> onComplete) = 0;
};

}  // namespace calverin
