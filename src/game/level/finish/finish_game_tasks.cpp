/*
 * Settles an ended attempt: the finish request goes out first, and its answer leads through the
 * statistics, the boosters and the prizes to a step of the subclass. A won level then waits for
 * LeaveGame, while a lost one goes straight on to a replay or back to the location. The return to
 * the location runs as a child task, followed by the queue that the subclass builds. The callbacks
 * of the request and of the child task do nothing once the task has left its working phase.
 */
#include "game/level/finish/finish_game_tasks.h"

#include "app/engine/attribution.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_controller.h"
#include "economy/lives/player_lives.h"
#include "economy/player/player.h"
#include "economy/player/player_controller.h"
#include "economy/prizes/prize.h"
#include "economy/prizes/prize_controller.h"
#include "game/level/finish/approve_animation.h"
#include "game/level/finish/level_follow_ups.h"
#include "game/level/game_controller.h"
#include "game/level/game_stat_controller.h"
#include "localization/lang.h"
#include "match3/model/level/game.h"
#include "match3/model/level/game_params.h"
#include "match3/model/level/goal.h"
#include "outward/analytics/analytics.h"
#include "service/game_service.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {
namespace {

// Bit n stands for the goal at index n: with three goals of which the first and the third are
// completed, the mask is 1 | 4 = 5. An empty list gives 0.
int CompletedGoalsMask(const GoalList& goals) {
    int mask = 0;
    int bit = 1;
    for (const Ref<IGoal>& goal : goals.items()) {
        mask |= goal->isCompleted() ? bit : 0;
        bit <<= 1;
    }
    return mask;
}

}  // namespace

void FinishGameTask::Setup(FinishedGame finished) {
    Require(finished.game, "game");
    Require(finished.gameParams, "gameParams");
    Require(finished.handler, "handler");
    _finished = std::move(finished);
    _level = _finished.gameParams->levelNum();
    SetupComplete();
}

void FinishGameTask::DoExecuteIfSetup() {
    _with.gameService.FinishGame(_finished.game->gameId(), _finished.moves,
                                 CompletedGoalsMask(*_finished.gameParams->goals()), _finished.reason,
                                 _finished.bonusCoins, Bind<&FinishGameTask::OnFinishRequested>(this));
}

void FinishGameTask::OnFinishRequested(const ResultOf<FinishGameResponseData>& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // Both run before the result is checked, so an attempt whose request failed is still recorded
    // and reported.
    RecordStat();
    ReportFinish();
    if (!CheckResultOrFail(result, GameErrorCode::FINISH_GAME_REQUEST_FAILED, "FinishGame request failed",
                           Lang::gameErrorFinishGameRequestFailedMsg)) {
        return;
    }
    if (isPlayed()) {
        SpendSelectedBoosters();
    }
    const FinishGameResponseData answer = result.value();
    _prizeList = CreatePrizeList(answer.prizes);
    _with.prizes.NoteGiven(*_prizeList);
    // The handler gets the list, this task as the delegate for leaving, and the action that hands
    // the prizes over. That action depends on _prizeList, which is therefore filled first.
    _finished.handler->Finished(*_prizeList, Self(this), Action(Bind<&FinishGameTask::ConsumePrize>(this)).Pinned());
    ProceedFinish(answer);
}

void FinishGameTask::RecordStat() {
    const IGameParams& params = *_finished.gameParams;
    GameStat stat{.level = _level, .reason = _finished.reason, .difficulty = params.difficulty()};
    // With 20 moves allowed and 15 made, (20 - 15) * 100 / 20 gives 25 percent. The check of
    // movesCount keeps the division away from zero, and the cast keeps the fraction.
    if (_finished.reason == FinishGameReason::Complete && params.movesCount() > 0) {
        stat.movesRemainPercent =
            static_cast<float>(params.movesCount() - _finished.moves) * 100 / static_cast<float>(params.movesCount());
    }
    _with.stats.OnFinishGame(stat);
}

void FinishGameTask::ReportFinish() const {
    const FinishGameReason reason = _finished.reason;
    const bool isWin = reason == FinishGameReason::Complete;
    EngineAttribution::TrackProgress(_level, isWin ? AttributionLevelStatus::Win : AttributionLevelStatus::Lose);
    if (isWin) {
        SAnalytics::progression().LevelComplete(_level, _finished.moves);
    } else if (isPlayed()) {
        SAnalytics::progression().LevelFail(_level, reason, _finished.moves);
    } else {
        SAnalytics::progression().LevelCancel(_level);
    }
    if (reason == FinishGameReason::OutOfMoves) {
        const GoalList& goals = *_finished.gameParams->goals();
        // Two goals at most are reported; -1 tells a level with a single goal from one whose
        // second goal has 0 remaining.
        SAnalytics::levelDetails().GoalsLeft(_level, goals.at(0)->countRemaining(),
                                             goals.count() > 1 ? goals.at(1)->countRemaining() : -1);
    }
}

void FinishGameTask::SpendSelectedBoosters() {
    for (const BoosterType booster : _finished.gameParams->selectedBoosters()) {
        if (IsPassive(booster)) {
            _with.inventory.SpendBooster(booster, ItemSpendContext::Apply);
        }
    }
}

void FinishGameTask::ConsumePrize() {
    // The list is emptied before the prizes are consumed, so a second call, or one before the
    // answer has come, hands out nothing and only logs.
    if (const auto prizes = std::exchange(_prizeList, std::nullopt)) {
        _with.prizes.ConsumePrizes(*prizes, ItemAcquireContext::Prize);
    } else {
        LogError(" - Trying to consume prizes, when prize list is null");
    }
}

void FinishGameTask::MoveToMainLocation() {
    // Paired with ShowLocationScreenElements in OnMoveToMainComplete, which is called with the
    // same arguments.
    _with.ui.HideLocationScreenElements(this, GetReason());
    ExecuteChildTask(_with.ui.CreateShowLocationTask(), Bind<&FinishGameTask::OnMoveToMainComplete>(this));
}

void FinishGameTask::OnMoveToMainComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        CompleteByChild(result);
    } else if (const Ref<ITask> queue = CreateFinishQueue()) {
        ExecuteChildTaskAndComplete(queue);
    } else {
        Succeed();
    }
    // Last, so that the HUD does not come in under a window that is about to hide it.
    _with.ui.ShowLocationScreenElements(this, GetReason());
}

void CompleteGameTask::ProceedFinish(const FinishGameResponseData&) {
    IPlayer& player = *_playerController.current();
    // Only the model moves on here. The task does not complete: it stays at work until LeaveGame
    // is called from the level-complete window.
    player.setLevel(player.level() + 1);
    Trace("Level ", level(), " complete. Current player level: ", player.level());
}

void CompleteGameTask::LeaveGame() {
    // The flag lets the first call through and turns later ones into no-ops, so the return is not
    // started twice. The approval is begun before the move, to load while the screens change.
    if (isWorkingPhase() && !std::exchange(_hasLeft, true)) {
        _prepareApproveAnimation = _followUps.PrepareApproval();
        MoveToMainLocation();
    }
}

Ref<ITask> CompleteGameTask::CreateFinishQueue() {
    return _followUps.CreateQueueAfterWin(level(), _prepareApproveAnimation);
}

void CompleteGameTask::OnComplete() {
    FinishGameTask::OnComplete();
    if (_hasLeft && !isInterrupted()) {
        _followUps.ShowNotebookIfDue(level());
    }
}

void FailGameTask::ProceedFinish(const FinishGameResponseData& answer) {
    if (!isPlayed()) {
        MoveToMainLocation();
        return;
    }
    // The service does not always take a life, and its answer is what the save holds.
    IPlayerLives& lives = *_livesController.lives();
    // If the model holds 4 lives and the answer says 3, one is spent through the controller; if
    // the answer says 4, none is. Update then takes over the answer's state in either case, so the
    // test below it sees what the service holds.
    if (answer.lives.lives < lives.count()) {
        _livesController.SpendLives(1, ItemSpendContext::LevelFailed);
    }
    lives.Update(answer.lives);

    if (lives.isUnlimited() || lives.count() > 0) {
        // The lost level is still in place at this point, and Play refuses a request without
        // isReplay while a level is running.
        _gameController.Play({.isReplay = true});
        Succeed();
    } else {
        MoveToMainLocation();
    }
}

Ref<ITask> FailGameTask::CreateFinishQueue() {
    // An attempt that was never played cost no life, so the lives window is left out of its queue.
    return isPlayed() ? _followUps.CreateQueueAfterLoss(level()) : _followUps.CreateCommonQueue(level());
}

}  // namespace calverin
