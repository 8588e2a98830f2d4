/*
 * Two tasks lead the player into an investigation, each as a chain of child tasks whose result
 * handlers choose the next step. StartChapterTask starts a preparation task whose OriginsLoaded
 * event sets off the chapter load; the finished load calls Ready on the preparation, and the end
 * of the preparation runs the investigation. RestoreChapterTask begins with the investigation that
 * the controller already holds, prepares it only if it has not started, then runs an optional task
 * before it. Both need Setup before they execute, and a checked step that fails ends the whole
 * task with its own error code and message.
 */
#include "story/chapter/tasks/start_chapter_tasks.h"

#include "core/error_handler.h"
#include "core/feature/common_task_factory.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "presentation/audio/audio_controller.h"
#include "resources/media_types.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/chapter/tasks/new_prologue.h"
#include "story/chapter/tasks/prepare_start_chapter_task.h"
#include "story/investigation/investigation_controller.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {

StartChapterTask::StartChapterTask(IChapterController& chapterController,
                                   IInvestigationController& investigationController, IAudioController& audioController,
                                   IPlayerController& playerController, ChapterTaskFactory& chapterTaskFactory,
                                   ICommonTaskFactory& commonTaskFactory,
                                   IConnectionErrorHandler& connectionErrorHandler)
    : _chapterController(chapterController),
      _investigationController(investigationController),
      _audioController(audioController),
      _playerController(playerController),
      _chapterTaskFactory(chapterTaskFactory),
      _commonTaskFactory(commonTaskFactory),
      _connectionErrorHandler(connectionErrorHandler) {}

void StartChapterTask::Setup(SeasonChapter seasonChapter) {
    _seasonChapter = RequireValid(seasonChapter);
    SetupComplete();
}

void StartChapterTask::DoExecuteIfSetup() {
    _prepareStart = _chapterTaskFactory.CreatePrepareStartChapterTask(_seasonChapter);
    // The handler is attached before the child starts, so an OriginsLoaded raised during the start
    // is not missed. OnComplete takes it off again.
    _prepareStart->OriginsLoaded.Add(Bind<&StartChapterTask::LoadChapter>(this));
    ExecuteChildTask(_prepareStart, Bind<&StartChapterTask::OnPrepareStartComplete>(this));
}

void StartChapterTask::LoadChapter() {
    // Reached from OriginsLoaded, and again from OnConnectionAlertClosed. Each call asks for a new
    // load task, so a retry does not run the failed one again.
    ExecuteChildTask(_chapterController.CreateLoadChapter(_seasonChapter),
                     Bind<&StartChapterTask::OnChapterLoaded>(this));
}

void StartChapterTask::OnChapterLoaded(const TaskResult& result) {
    // A web request error goes to the connection handler and leaves this task running, so that the
    // load can be tried again. Other errors, and results that arrive outside the working phase, go
    // to CheckResultOrFail.
    if (isWorkingPhase() && result.error() && ErrorExtension::IsWebRequestError(result.error(), true)) {
        _connectionErrorHandler.HandleError(result.error(), Bind<&StartChapterTask::OnConnectionAlertClosed>(this),
                                            Lang::chapterErrorLoadChapterRequestFailedMsg.ToString(), true);
    } else if (CheckResultOrFail(result, ChapterErrorCode::CHAPTER_LOAD_FAILED, "Load chapter failed.",
                                 Lang::chapterErrorChapterLoadFailedMsg)) {
        // The field is empty once OnComplete has run, and Ready can't be called on nothing.
        if (!_prepareStart) {
            FailWith(ChapterErrorCode::PREPARE_START_CHAPTER_REQUIRED, "Prepare start chapter complete failed.",
                     Lang::chapterErrorStartChapterFailedMsg);
            return;
        }
        // The chapter is stored as this task's result before Ready, since Ready lets the
        // preparation finish and the last child to end is the investigation's run, whose data is
        // not the chapter.
        setPredefinedResult(result.data());
        _prepareStart->Ready();
    }
}

// An alert closed without an error loads the chapter again, and that load can end in the same
// alert, so the round repeats while the connection fails. A close with an error ends the task.
void StartChapterTask::OnConnectionAlertClosed(const Result& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::CHAPTER_LOAD_FAILED, "Can't load chapter",
                          Lang::chapterErrorStartChapterFailedMsg)) {
        LoadChapter();
    }
}

void StartChapterTask::OnPrepareStartComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, ChapterErrorCode::PREPARE_START_CHAPTER_FAILED,
                           "Prepare start chapter launch screen failed",
                           Lang::chapterErrorPrepareStartChapterFailedMsg)) {
        return;
    }
    // Music is made only when FollowsNewPrologue holds for this chapter and player; otherwise a
    // null entry goes to Parallelly. The current player is dereferenced, so one must exist by now.
    const Ref<ITask> music = FollowsNewPrologue(_seasonChapter, *_playerController.current())
                                 ? _audioController.CreateStartSoundtrack(SoundTrackType::Location, false)
                                 : nullptr;
    // The end of this pair is the end of the whole task, and a failure in it is reported as
    // RUN_INVESTIGATION_FAILED.
    ExecuteChildTaskAndComplete(_commonTaskFactory.Parallelly(music, _investigationController.CreateRunInvestigation()),
                                ChapterErrorCode::RUN_INVESTIGATION_FAILED,
                                "Run investigation from start chapter did fail",
                                Lang::chapterErrorRunInvestigationFailedMsg);
}

void StartChapterTask::OnComplete() {
    ChapterTask::OnComplete();
    // The field is emptied first, so a second call finds nothing to remove, and a load result that
    // comes late meets the null check in OnChapterLoaded. The handler has to go because the
    // preparation may be held elsewhere and would call into a finished task.
    if (const Ref<PrepareStartChapterTask> prepareStart = std::exchange(_prepareStart, nullptr)) {
        prepareStart->OriginsLoaded.Remove(Bind<&StartChapterTask::LoadChapter>(this));
    }
}

RestoreChapterTask::RestoreChapterTask(IInvestigationController& investigationController, IUIController& uiController,
                                       IWindowController& windowController, ChapterTaskFactory& chapterTaskFactory,
                                       ICommonTaskFactory& commonTaskFactory)
    : _investigationController(investigationController),
      _uiController(uiController),
      _windowController(windowController),
      _chapterTaskFactory(chapterTaskFactory),
      _commonTaskFactory(commonTaskFactory) {}

void RestoreChapterTask::Setup(Ref<ITask> taskBeforeStartInvestigation) {
    _taskBeforeStartInvestigation = std::move(taskBeforeStartInvestigation);
    SetupComplete();
}

// A missing investigation is a failure. One in the state NotStarted goes through the preparation
// first, and one in any other state goes straight to the task before the investigation.
void RestoreChapterTask::DoExecuteIfSetup() {
    const Ref<IInvestigation> investigation = _investigationController.investigation();
    if (!investigation) {
        FailWith(InvestigationErrorCode::INVESTIGATION_IS_NOT_SET, "Investigation is null",
                 Lang::investigationErrorInvestigationIsNotSetMsg);
    } else if (investigation->state() == InvestigationState::NotStarted) {
        const auto prepareStart = _chapterTaskFactory.CreatePrepareStartChapterTask(investigation->seasonChapter());
        ExecuteChildTask(prepareStart, Bind<&RestoreChapterTask::OnPrepareStartComplete>(this));
        // Nothing is left to load here, as the investigation is already in the controller, so
        // Ready follows the start at once and OriginsLoaded gets no handler. In StartChapterTask
        // the same call waits for the load.
        prepareStart->Ready();
    } else {
        RunTaskBeforeInvestigation();
    }
}

void RestoreChapterTask::OnPrepareStartComplete(const TaskResult& result) {
    if (CheckResultOrFail(result, InvestigationErrorCode::PREPARE_START_INVESTIGATION_FAILED,
                          "Prepare start investigation failed",
                          Lang::investigationErrorPrepareStartInvestigationFailedMsg)) {
        RunTaskBeforeInvestigation();
    }
}

void RestoreChapterTask::RunTaskBeforeInvestigation() {
    // The task is taken out of the field as it is started, so it runs once at most and is not held
    // after its end. Without one the investigation runs directly.
    if (Ref<ITask> task = std::exchange(_taskBeforeStartInvestigation, nullptr)) {
        ExecuteChildTask(std::move(task), Bind<&RestoreChapterTask::OnBeforeInvestigationComplete>(this));
    } else {
        RunInvestigation();
    }
}

void RestoreChapterTask::OnBeforeInvestigationComplete(const TaskResult& result) {
    // A result that comes after this task has left its working phase must not start another child.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    // The offers before the story, the daily bonus and the riddle, cost nothing when they fail; but a save that this
    // device refuses is told, and the story goes on once the player has read it.
    if (result.error() && ErrorExtension::FindDeviceError(result.error())) {
        ExecuteChildTask(_windowController.CreateShowErrorAlert(result.error()),
                         Bind<&RestoreChapterTask::OnDeviceFaultTold>(this));
        // The investigation waits behind the alert; OnDeviceFaultTold runs it when the alert's
        // task ends.
        return;
    }
    RunInvestigation();
}

// The alert's own result is ignored: even if it could not be shown, the investigation still runs.
void RestoreChapterTask::OnDeviceFaultTold(const TaskResult& /*result*/) {
    if (isWorkingPhase()) {
        RunInvestigation();
    }
}

void RestoreChapterTask::RunInvestigation() {
    // The investigation waits for the launch screen to reach FadeOut only when that screen exists
    // and is showing. Otherwise the first entry of the sequence is null and the run comes first.
    const Ref<IMainLaunchScreenView> launchScreen = _uiController.mainLaunchScreenView();
    const Ref<ITask> fadeOut =
        launchScreen && launchScreen->isShowing()
            ? _uiController.CreateWaitForMainLaunchScreenShowState(MainLaunchScreenShowState::FadeOut)
            : nullptr;
    // The class reports in the domain of InvestigationErrorCode, but this code is a
    // ChapterErrorCode, so its domain is passed explicitly.
    ExecuteChildTaskAndComplete(
        _commonTaskFactory.Sequentially(fadeOut, _investigationController.CreateRunInvestigation()),
        ChapterErrorCode::RUN_INVESTIGATION_FAILED, "Run investigation failed",
        Lang::chapterErrorRestoreChapterFailedMsg, std::nullopt, ChapterErrorCode::kDomain);
}

}  // namespace calverin
