/*
 * Asks the game service for the next chapter, then ends the current one, then starts the one the
 * response names, each step begun by the callback of the step before. The end task clears the
 * current chapter on success, so the chapter being left is read before that task runs. Input is
 * held until the end task is under way, or until the whole task completes if that comes sooner.
 */
#include "story/chapter/tasks/next_chapter_tasks.h"

#include "app/input/input_controller.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "service/game_service.h"
#include "story/chapter/chapter_controller.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

NextChapterTask::NextChapterTask(IChapterController& chapterController, IInputController& inputController,
                                 IUIController& uiController, IGameService& gameService)
    : _chapterController(chapterController),
      _inputController(inputController),
      _uiController(uiController),
      _gameService(gameService) {}

void NextChapterTask::DoExecute() {
    // Done first, so that the showing in `OnComplete` is matched however early the task ends.
    _uiController.HideLocationScreenElements(this, GetReason());
    // Noted first: input going off may interrupt the action that asked for the chapter, and this task with it, whose
    // completion then gives the input back.
    _isInputDisabled = true;
    _inputController.DisableEventInputInteraction(this, "Next chapter prepare");
    if (!StillWorkingAfter([&] { _inputController.DisableInteraction(this, "Next chapter prepare"); })) {
        return;
    }
    _gameService.NextChapter(Bind<&NextChapterTask::OnResponse>(this));
}

void NextChapterTask::OnResponse(const ResultOf<NextChapterResponseData>& response) {
    if (!CheckResultOrFail(response, ChapterErrorCode::NEXT_CHAPTER_REQUEST_FAILED, "NextChapter request failed.",
                           Lang::chapterErrorNextChapterRequestFailedMsg)) {
        return;
    }
    // A reference of its own keeps the old chapter alive here, though the end task may clear the
    // controller's during the call below.
    const Ref<IChapter> current = _chapterController.currentChapter();
    if (!current) {
        FailWith(ChapterErrorCode::CURRENT_CHAPTER_IS_NOT_DEFINED, "Current chapter is null.",
                 Lang::chapterErrorCurrentChapterIsNotDefinedMsg);
        return;
    }
    const auto [season, chapter] = response.value();
    // Each number is kept in 16 bits, so season and chapter have to fit 0 to 65535. A response of
    // season 1, chapter 2 makes `_next` {1, 2}.
    _next = {static_cast<std::uint16_t>(season), static_cast<std::uint16_t>(chapter)};
    // Reports the chapter being left, not the one in `_next`.
    SAnalytics::progression().NextChapter(current->season(), current->num());
    ExecuteChildTask(_chapterController.CreateEndChapter(current), Bind<&NextChapterTask::OnChapterEnded>(this));

    // The newspaper and the launch screen wait for the player.
    EnableInput("Next chapter run");
}

void NextChapterTask::OnChapterEnded(const TaskResult& result) {
    if (CheckChangeOrFail(result)) {
        ExecuteChildTask(_chapterController.CreateStartChapter(_next), Bind<&NextChapterTask::OnChapterStarted>(this));
    }
}

void NextChapterTask::OnChapterStarted(const TaskResult& result) {
    if (CheckChangeOrFail(result)) {
        // The start task's data is passed on unread as this task's own.
        Succeed(result.data());
    }
}

// Ending and starting fail under the same code. On false the caller must not begin the next step.
bool NextChapterTask::CheckChangeOrFail(const TaskResult& result) {
    return CheckResultOrFail(result, ChapterErrorCode::NEXT_CHAPTER_CHANGE_FAILED, "Next chapter sequence failed.",
                             Lang::chapterErrorNextChapterChangeFailedMsg);
}

void NextChapterTask::EnableInput(std::string_view eventInputReason) {
    // Called after the response and again on completion. The first call to find the flag set gives
    // back both kinds of input, and a later one does nothing.
    if (std::exchange(_isInputDisabled, false)) {
        _inputController.EnableEventInputInteraction(this, eventInputReason);
        _inputController.EnableInteraction(this, "Next chapter complete");
    }
}

void NextChapterTask::OnComplete() {
    ChapterTask::OnComplete();
    EnableInput("Next chapter complete");
    _uiController.ShowLocationScreenElements(this, GetReason());
}

void EndChapterTask::Setup(Ref<IChapter> chapter) {
    _chapter = Require(std::move(chapter), "chapter");
    SetupComplete();
}

void EndChapterTask::DoExecuteIfSetup() {
    Trace("EndChapterTask#DoExecute: Chapter ", _chapter, " did end");
    // Without a newspaper the chapter ends at once; with one, this task ends as the window's task
    // does.
    if (_chapter->newspaper()) {
        ExecuteChildTaskAndComplete(_chapterController.CreateShowNewspaperWindow(_chapter));
    } else {
        Succeed();
    }
}

void EndChapterTask::OnComplete() {
    ChapterTask::OnComplete();
    Trace("EndChapterTask#OnComplete");
    if (!result()->error()) {
        // Left out after an error, so a chapter whose newspaper window failed stays current.
        _chapterController.setCurrentChapter(nullptr);
    }
}

}  // namespace calverin
