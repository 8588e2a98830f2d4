/*
 * Takes an action from the player's request to its end: the game service records it, the player
 * model pays, the script plays, and a last step completes the action or starts its timer. The base
 * task owns that path, and the derived ones choose the script in StartAction and what follows it
 * in OnApplied. A step that fails ends the path there, so the later ones don't run. The action
 * that changes the chapter skips the service's record and has a refund of its own.
 */
#include "story/investigation/tasks/start_action_tasks.h"

#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "service/game_service.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/chapter_error_code.h"

namespace calverin {

void StartActionTask::OnPrepareCompleted() {
    if (!CheckActionOrFail()) {
        return;
    }
    // An action already started was recorded earlier, so analytics and the service are not told
    // again; DoAction goes straight to the script.
    if (action().isStarted()) {
        DoAction();
        return;
    }
    const auto [season, chapter] = investigation().seasonChapter();
    SAnalytics::progression().MissionActionStart(season, chapter, step().missionNum, step().actionIndex);
    _gameService.DoAction(step().missionNum, step().actionIndex, mission().actionCost(),
                          Bind<&StartActionTask::OnActionSaved>(this));
}

void StartActionTask::OnActionSaved(const ResultOf<InvestigationLogEntryData>& result) {
    // The log entry and the payment wait for the service's answer. After a refusal the model has
    // spent no stars and the action is not started.
    if (CheckResultOrFail(result, InvestigationErrorCode::DO_ACTION_FAILED, GetErrorDesc("DoAction failed."),
                          Lang::investigationErrorDoActionFailedMsg)) {
        investigation().AddLogEntry(result.value());
        DoAction();
    }
}

void StartActionTask::DoAction() {
    // The catch also covers StartAction, so a throw while a derived task creates its script fails
    // this task instead of escaping into the caller.
    try {
        // Keeps a replay from paying twice. With a cost of 2, the first run takes 2 stars and
        // starts the action; a run after a restart finds it started and takes none.
        if (!action().isStarted()) {
            _playerController.SpendStars(mission().actionCost(), ItemSpendContext::StartMissionAction);
            action().Start();
        }
        StartAction();
    } catch (const std::exception&) {
        SafeFailWithException(InvestigationErrorCode::START_ACTION_FAILED, GetErrorDesc("Start action failed."),
                              Lang::investigationErrorStartActionFailedMsg);
    }
}

// The argument points to a factory method, which lets each action type name its script while the
// error handling stays here.
void StartActionTask::ProceedToCompletion(CreateApply createApply) {
    action().StartCompleteProceed();
    Ref<ITask> apply;
    try {
        // Only errors thrown while the task is being created are caught here; a failure while it
        // plays arrives in OnApplyComplete. Script errors are caught first to get their own code
        // and message.
        apply = (factory().*createApply)(step());
    } catch (const ScriptRuntimeException& error) {
        FailWithException(InvestigationErrorCode::RUN_EMBEDDED_SCRIPT_ERROR,
                          GetErrorDesc(Concat("ES runtime error: ", error)),
                          Lang::startActionRunEmbeddedScriptErrorMessage);
        return;
    } catch (const std::exception& error) {
        FailWithException(InvestigationErrorCode::UNKNOWN, GetErrorDesc(Concat("Unexpected exception: ", error)),
                          Lang::startActionUnknownException);
        return;
    }
    PlayApply(std::move(apply));
}

void StartActionTask::PlayApply(Ref<ITask> apply) {
    ExecuteChildTask(std::move(apply), Bind<&StartActionTask::OnApplyComplete>(this));
}

void StartActionTask::OnApplyComplete(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::ACTION_APPLY_FAILED,
                          GetErrorDesc("Action apply sequence failed"), Lang::investigationErrorActionApplyFailedMsg)) {
        OnApplied();
    }
}

void StartActionTask::FinishByCompletingAction() {
    ExecuteChildTaskAndComplete(factory().CreateCompleteAction(step()), InvestigationErrorCode::COMPLETE_ACTION_FAILED,
                                GetErrorDesc("Complete action failed"),
                                Lang::investigationErrorCompleteActionFailedMsg);
}

bool StartActionWithTimerTask::CheckActionOrFail() {
    // Refuses an action whose timer exists or has completed. One that was started but has no timer
    // yet passes, so a restart between the payment and the timer can play the script again.
    if (!action().timer() && !action().isTimerCompleted()) {
        return true;
    }
    FailWith(InvestigationErrorCode::REPEATED_START_ACTION, Concat("Repeated trying to start action: ", step().action),
             Lang::investigationErrorRepeatedStartActionMsg);
    return false;
}

void StartActionWithTimerTask::OnApplied() {
    ExecuteChildTaskAndComplete(factory().CreateActionWithTimerStartTimer(step()),
                                InvestigationErrorCode::ACTION_START_TIMER_FAILED,
                                GetErrorDesc("Failed start action timer"), Lang::investigationErrorStartTimerFiledMsg);
}

// Goes to DoAction without asking the service to record the action, as the charge comes with the
// chapter request in OnApplied.
void StartNextChapterActionTask::OnPrepareCompleted() {
    const auto [season, chapter] = investigation().seasonChapter();
    SAnalytics::progression().MissionNextChapterStart(season, chapter);
    DoAction();
}

void StartNextChapterActionTask::StartAction() {
    ProceedToCompletion(&IInvestigationTaskFactory::CreateActionBeforeChangeChapterApply);
}

void StartNextChapterActionTask::OnApplied() {
    ShowLocationScreenIfHidden();
    // A request that has been sent goes through even if this task is interrupted, unless the service refuses it.
    _isCharged = true;
    ExecuteChildTask(_chapterController.CreateNextChapter(), Bind<&StartNextChapterActionTask::OnChapterChanged>(this));
}

void StartNextChapterActionTask::OnChapterChanged(const TaskResult& result) {
    // Only a refused request clears the flag. If the chapter change fails in another way, the
    // charge stands and nothing is refunded. This must come before the check below, because
    // OnComplete reads the flag after a failure.
    if (ErrorExtension::Is(result.error(), ChapterErrorCode::kDomain, ChapterErrorCode::NEXT_CHAPTER_REQUEST_FAILED)) {
        _isCharged = false;
    }
    if (CheckResultOrFail(result, InvestigationErrorCode::MISSION_ACTION_NEXT_CHAPTER_FAILED,
                          GetErrorDesc("Change chapter failed"), Lang::investigationErrorChangeChapterFailedMsg)) {
        FinishByCompletingAction();
    }
}

void StartNextChapterActionTask::OnComplete() {
    StartActionTask::OnComplete();
    // Undoes the payment made in DoAction. With a cost of 3, a script that fails before the
    // chapter request gives 3 stars back, and the state returns to None so that the next start
    // pays again. An action that never started has nothing to undo, and a charged one keeps its
    // price even if completing it fails.
    if (result()->error() && !_isCharged && action().isStarted()) {
        playerController().AddStars(mission().actionCost(), ItemAcquireContext::Refund);
        action().Update(MissionActionState::None);
    }
}

}  // namespace calverin
