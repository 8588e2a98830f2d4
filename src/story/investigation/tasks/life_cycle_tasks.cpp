/*
 * Carries an investigation from loading its script, through the first start or a restore, to the
 * prize at its end. RunInvestigationTask picks the way in: an investigation in progress is
 * restored, and one in another state is handed to the controller to start. Each task is a chain of
 * callbacks, where a step launches a child task or a server request and its handler checks the
 * result before the next step. Setup has to come before execution in the tasks that have one. The
 * investigation object is the shared state: its state, launched flag, prize flag and log are
 * changed here as the steps succeed.
 */
#include "story/investigation/tasks/life_cycle_tasks.h"

#include "app/settings/settings_controller.h"
#include "core/feature/common_task_factory.h"
#include "economy/prizes/prize_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "resources/resource_controller.h"
#include "service/game_service.h"
#include "story/investigation/investigation_controller.h"
#include "story/script/character/character_controller.h"
#include "story/script/runner/embedded_script_controller.h"
#include "story/script/runner/embedded_script_runner.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

constexpr const char* kDetectiveCharacterUid = "Calverin";

}  // namespace

void InvestigationScriptsLoadTask::Setup(SeasonChapter chapter) {
    // The check comes before anything is stored, so a rejected chapter never reaches
    // SetupComplete. For example, season 0 with chapter 3 throws, while season 1 with chapter 3 is
    // kept.
    if (chapter.season == 0) {
        throw ArgumentOutOfRangeException("season", "season must not be equal zero.");
    }
    _chapter = chapter;
    SetupComplete();
}

void InvestigationScriptsLoadTask::DoExecuteIfSetup() {
    ExecuteChildTask(_resourceController.CreateLoadResource<std::string>(Asset::MainScript(_chapter)),
                     Bind<&InvestigationScriptsLoadTask::OnScriptLoaded>(this));
}

void InvestigationScriptsLoadTask::OnScriptLoaded(const TaskResult& result) {
    // The load may report back after this task has already ended, and a finished task must not be
    // completed again.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // Passes the load error on unchanged instead of wrapping it in an investigation error
        // code.
        CompleteExactlyAs(result);
        return;
    }
    // This is a local copy of the text, so moving it into the runner below leaves the loaded
    // resource's own string alone.
    std::string script = result.data().As<Ref<IResource<std::string>>>()->data();
    // An empty script counts as a failure even though the load succeeded, so a successful result
    // always comes from a script with text in it.
    if (script.empty()) {
        FailWith(InvestigationErrorCode::RUN_EMBEDDED_SCRIPT_ERROR, Concat("The script of ", _chapter, " is empty."),
                 Lang::investigationErrorRunEmbeddedScriptErrorMsg);
        return;
    }
    Succeed(_embeddedScript.CreateRunner(std::move(script)));
}

// Chooses between failing, restoring and starting by the controller's current investigation. Only
// InProgress is restored; one left in Starting, say, goes through StartInvestigation again so that
// its opening can play.
void RunInvestigationTask::DoExecute() {
    const Ref<IInvestigation> investigation = _controller.investigation();
    if (!investigation) {
        FailWith(InvestigationErrorCode::INVESTIGATION_IS_NOT_SET, "Investigation is null",
                 Lang::investigationErrorInvestigationIsNotSetMsg);
    } else if (investigation->state() == InvestigationState::InProgress) {
        ExecuteChildTask(_controller.CreateInvestigationRestore(), Bind<&RunInvestigationTask::OnRestored>(this));
    } else {
        const auto [season, chapter] = investigation->seasonChapter();
        SAnalytics::progression().InvestigationStart(season, chapter);
        // Launch follows at once: this task succeeds without looking at any outcome of the start,
        // whereas the restore branch waits for its child task.
        _controller.StartInvestigation();
        Launch();
    }
}

void RunInvestigationTask::OnRestored(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::RESTORE_FAILED, "Investigation restore failed",
                          Lang::investigationErrorRestoreFailedMsg)) {
        // The controller is told before the investigation is marked as launched, and neither
        // happens if the restore failed.
        _controller.InvestigationRestored();
        Launch();
    }
}

void RunInvestigationTask::Launch() {
    // The investigation is fetched again because a restore may have taken time in between. If it
    // is gone, the flag is skipped and the task still succeeds.
    if (const Ref<IInvestigation> investigation = _controller.investigation()) {
        investigation->setIsLaunched(true);
    }
    Succeed();
}

StartInvestigationTask::StartInvestigationTask(IInvestigationController& controller, IInvestigationTaskFactory& factory,
                                               ISettingsController& settingsController,
                                               ICharacterController& characterController, IUIController& uiController,
                                               IGameService& gameService)
    : InvestigationTaskBase(controller, factory),
      _settingsController(settingsController),
      _characterController(characterController),
      _uiController(uiController),
      _gameService(gameService) {}

void StartInvestigationTask::Setup(Ref<IInvestigation> investigation) {
    _investigation = Require(std::move(investigation), "investigation");
    SetupComplete();
}

// First step of the start, run once the base class has finished preparing. From here the order is
// player character, starting request, opening scene, started request.
void StartInvestigationTask::OnPrepareCompleted() {
    // The very first chapter starts without the black preloader: season 1 chapter 1 goes straight
    // to the character change, while season 1 chapter 2 is covered first.
    if (_investigation->seasonChapter() != SeasonChapter{1, 1}) {
        if (const Ref<UserInterfaceView> view = _uiController.uiView(); view && view->blackPreloader()) {
            // Has to be set before ShowBlackPreloader below, so that the screen is covered without
            // a fade.
            view->blackPreloader()->setIsSkipFadeInAnimation(true);
        }
        // Remembers whether the preloader was really shown, so that HideBlackPreloader only takes
        // back what this task put up.
        _isBlackPreloaderShown = _uiController.ShowBlackPreloader(this, GetReason("Start investigation"));
    }
    ExecuteChildTask(_characterController.CreateChangePlayerCharacter(kDetectiveCharacterUid),
                     Bind<&StartInvestigationTask::OnPlayerCharacterChanged>(this));
}

void StartInvestigationTask::OnPlayerCharacterChanged(const TaskResult& result) {
    if (!CheckResultOrFail(result, InvestigationErrorCode::CHANGE_PLAYER_CHARACTER, "Change player character failed.",
                           Lang::investigationErrorChangePlayerCharacterFailedMsg)) {
        return;
    }
    // Any state but NotStarted means the starting step was already taken, so the request is
    // skipped and the scene plays again straight away.
    if (_investigation->state() != InvestigationState::NotStarted) {
        PlayOpeningScene();
        return;
    }
    _investigation->setState(InvestigationState::Starting);
    _gameService.InvestigationStarting(Bind<&StartInvestigationTask::OnStartingSaved>(this));
}

void StartInvestigationTask::OnStartingSaved(const Result& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::INVESTIGATION_STARTING_REQUEST_FAILED,
                          "InvestigationStarting request failed.",
                          Lang::investigationErrorInvestigationStartedRequestFailedMsg)) {
        PlayOpeningScene();
    }
}

void StartInvestigationTask::PlayOpeningScene() {
    // The scene must not play under the preloader, so the cover comes off first. For season 1
    // chapter 1 there is none and this does nothing.
    HideBlackPreloader();
    Ref<ITask> scene;
    try {
        // Creating the scene can itself throw, for instance when the script lacks the method, and
        // the catch turns that into a failed task.
        scene = factory().CreatePlayInvestigationStart(_investigation);
    } catch (const std::exception&) {
        FailWithException(InvestigationErrorCode::RUN_EMBEDDED_SCRIPT_ERROR,
                          "Investigation script does not contain StartInvestigation method or runner is null.",
                          Lang::investigationErrorRunEmbeddedScriptErrorMsg);
        return;
    }
    // Shown key points are cleared only once the scene exists, so a script that can't be played
    // leaves them as they were.
    _settingsController.SetShowedKeyPoints({});
    ExecuteChildTask(std::move(scene), Bind<&StartInvestigationTask::OnOpeningScenePlayed>(this));
}

void StartInvestigationTask::OnOpeningScenePlayed(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::INVESTIGATION_START_FAILED,
                          "Investigation start sequence failed.",
                          Lang::investigationErrorInvestigationStartFailedMsg)) {
        // The started request goes out only after the scene has played to its end; a scene that
        // fails or is cut short is not reported as started.
        _gameService.InvestigationStarted(Bind<&StartInvestigationTask::OnStartedSaved>(this));
    }
}

void StartInvestigationTask::OnStartedSaved(const ResultOf<InvestigationLogEntryData>& result) {
    if (!CheckResultOrFail(result, InvestigationErrorCode::INVESTIGATION_STARTED_REQUEST_FAILED,
                           "InvestigationStarted Request failed.",
                           Lang::investigationErrorInvestigationStartedRequestFailedMsg)) {
        return;
    }
    // The log entry comes from the server's answer, so the log and the analytics event below
    // record only a start that the server accepted.
    _investigation->AddLogEntry(result.value());
    const auto [season, chapter] = _investigation->seasonChapter();
    SAnalytics::progression().InvestigationStartComplete(season, chapter);
    Succeed();
}

void StartInvestigationTask::HideBlackPreloader() {
    // The exchange clears the flag as it reads it, so the preloader is hidden once although both
    // PlayOpeningScene and OnComplete call this.
    if (std::exchange(_isBlackPreloaderShown, false)) {
        _uiController.HideBlackPreloader(this, GetReason());
    }
}

void StartInvestigationTask::OnComplete() {
    InvestigationTaskBase::OnComplete();
    // Covers the ways out that never reach PlayOpeningScene, such as a failed character change,
    // which would otherwise leave the screen black.
    HideBlackPreloader();
}

void InvestigationRestoreTask::Setup(Ref<IInvestigation> investigation) {
    _investigation = Require(std::move(investigation), "investigation");
    SetupComplete();
}

// Replays interrupted actions one after another and then places the timer markers. CreateResume
// gives null for a mission that has nothing to replay.
void InvestigationRestoreTask::DoExecuteIfSetup() {
    std::vector<Ref<ITask>> resumes;
    for (const Ref<IMission>& mission : _investigation->GetAvailableMissions()) {
        resumes.push_back(CreateResume(mission));
    }
    // Live play logs an action whose script fails and plays on, and so does the restore: the action stays started, to
    // be played again at the next start, and the rest of the investigation runs.
    const Ref<ITaskSequence> sequence = _commonTaskFactory.Sequence(resumes);
    sequence->setContinueOnError(true);
    // As the sequence carries on past errors, this per-child handler is where a single action's
    // failure gets logged.
    sequence->AddChildCompleteHandler(Bind<&InvestigationRestoreTask::OnActionResumed>(this));
    ExecuteChildTask(sequence, Bind<&InvestigationRestoreTask::OnActionsResumed>(this));
}

void InvestigationRestoreTask::OnActionResumed(const TaskResult& result) {
    // An interruption also arrives as an error, but it is no fault of the action and is left out
    // of the log.
    if (isWorkingPhase() && result.error() && !result.isInterrupted()) {
        LogError(Concat("Mission action failed on restore: ", result.error()));
    }
}

// Decides what, if anything, must be replayed for the mission's current action. The action has to
// be started already, since one that isn't has nothing to resume.
Ref<ITask> InvestigationRestoreTask::CreateResume(const Ref<IMission>& mission) {
    const Ref<IMissionAction> action = mission->currentAction();
    if (!action || !action->isStarted()) {
        return nullptr;
    }
    const MissionStep step(_investigation, mission, action);
    switch (action->type()) {
        case MissionActionType::Simple:
            return _factory.CreateSimpleAction(step);
        case MissionActionType::WithTimer:
            // Only a start that never got as far as its timer is replayed. With a timer present,
            // or already completed, the start has done its work and the marker shows the rest.
            return action->timer() || action->isTimerCompleted() ? nullptr : _factory.CreateStartActionWithTimer(step);
        case MissionActionType::NextChapter:
            break;
    }
    LogWarn(Concat("Try execute mission action <", action->type(), "> when restore investigation."));
    return nullptr;
}

void InvestigationRestoreTask::OnActionsResumed(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::RESTORE_FAILED, "Investigation restore sequence failed",
                          Lang::investigationErrorRestoreFailedMsg)) {
        // Markers go on after the replays, because they depend on the action states that the
        // replays may change: completed actions get none.
        ExecuteChildTask(_factory.CreateAddActionWithTimerMarkersOnLocation(_investigation),
                         Bind<&InvestigationRestoreTask::OnMarkersAdded>(this));
    }
}

void InvestigationRestoreTask::OnMarkersAdded(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        // A missing marker isn't worth losing the investigation for, so the error is logged and
        // the restore still succeeds.
        LogError(Concat("Create markers failed: ", result.error()));
    }
    Succeed();
}

void InvestigationCompletedTask::Setup(Ref<IInvestigation> investigation) {
    _investigation = Require(std::move(investigation), "investigation");
    SetupComplete();
}

void InvestigationCompletedTask::DoExecuteIfSetup() {
    // The prize flag makes the task repeatable: once it is set, a further run succeeds without a
    // second request or window.
    if (_investigation->isGotPrize()) {
        Succeed();
    } else {
        _gameService.InvestigationCompleted(Bind<&InvestigationCompletedTask::OnCompletionSaved>(this));
    }
}

void InvestigationCompletedTask::OnCompletionSaved(const ResultOf<InvestigationCompletedResponseData>& result) {
    if (!CheckResultOrFail(result, InvestigationErrorCode::INVESTIGATION_COMPLETED_REQUEST_FAILED,
                           "InvestigationCompleted request failed",
                           Lang::investigationErrorInvestigationCompletedRequestFailedMsg)) {
        return;
    }
    const InvestigationCompletedResponseData response = result.value();
    // Set as soon as the server has answered and before the window opens, so a window that fails
    // to show doesn't lead to the prize being requested again.
    _investigation->setIsGotPrize(true);
    // An answer without prizes is logged as an error but doesn't fail the task, as there is simply
    // no window to show.
    if (response.prizes.empty()) {
        _investigation->AddLogEntry(response.logEntry);
        LogError("Empty prizes: []");
        Succeed();
        return;
    }
    // The window is the last step, so its outcome becomes the outcome of this task.
    ExecuteChildTaskAndComplete(_prizeController.CreateShowInvestigationPrizeWindow(response.prizes),
                                InvestigationErrorCode::SHOW_INVESTIGATION_PRIZE_FAILED,
                                "Show investigation prize window failed",
                                Lang::investigationErrorShowInvestigationPrizeFailedMsg);
}

void InvestigationCompletedTask::OnComplete() {
    // Completion is reported to analytics only for a result without an error, so a failed request
    // or window sends nothing.
    if (!result()->error()) {
        const auto [season, chapter] = _investigation->seasonChapter();
        SAnalytics::progression().InvestigationComplete(season, chapter);
    }
    InvestigationTask::OnComplete();
}

}  // namespace calverin
