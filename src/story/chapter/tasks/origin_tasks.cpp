/*
 * Loads the comics that open a chapter as a chain of child tasks: the JSON description, then the
 * texts if they are still needed, then a model handed to the chapter controller. A second task
 * runs that chain behind the launch screen, but only for an investigation not yet started and a
 * player who has not seen the intro. It tries again after a lost connection and ends in success
 * whatever came of the loading, so that a failed preload does not hold up its caller.
 */
#include "story/chapter/tasks/origin_tasks.h"

#include "app/engine/coroutine_runner.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "localization/localization_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/chapter_factory.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/investigation/investigation_controller.h"
#include "ui/framework/controller/launch_screen_load.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

LoadChapterOriginTask::LoadChapterOriginTask(IChapterController& chapterController,
                                             IResourceController& resourceController,
                                             ILocalizationController& localizationController,
                                             IPlayerController& playerController, ChapterFactory& chapterFactory)
    : _chapterController(chapterController),
      _resourceController(resourceController),
      _localizationController(localizationController),
      _playerController(playerController),
      _chapterFactory(chapterFactory) {}

void LoadChapterOriginTask::Setup(SeasonChapter seasonChapter) {
    _seasonChapter = seasonChapter;
    SetupComplete();
}

void LoadChapterOriginTask::DoExecuteIfSetup() {
    ExecuteChildTask(_resourceController.CreateLoadResource<std::string>(Asset::OriginComicsData(_seasonChapter)),
                     Bind<&LoadChapterOriginTask::OnDataLoaded>(this));
}

void LoadChapterOriginTask::OnDataLoaded(const TaskResult& result) {
    // Worked out first because it picks both the code and the text of the failure: a lost
    // connection gives LOAD_RESOURCES_REQUEST_ERROR, another error ORIGIN_DATA_LOAD_FAILED. The
    // player's message is the same for both.
    const bool isOffline = result.error() && ErrorExtension::IsWebRequestError(result.error(), false);
    if (!CheckResultOrFail(
            result,
            isOffline ? ChapterErrorCode::LOAD_RESOURCES_REQUEST_ERROR : ChapterErrorCode::ORIGIN_DATA_LOAD_FAILED,
            isOffline ? "Load resources failed because of web request error" : "Origin data load failed",
            Lang::chapterErrorOriginDataLoadFailedMsg)) {
        return;
    }
    // A string of its own, so the parsing below does not depend on the resource staying loaded.
    const std::string text = result.data().As<Ref<IResource<std::string>>>()->data();
    // Checked apart from the parsing, so that an empty file gets its own error code.
    if (text.empty()) {
        FailWith(ChapterErrorCode::ORIGIN_DATA_IS_EMPTY, "Origin data JSON is empty",
                 Lang::chapterErrorOriginDataIsEmptyMsg);
        return;
    }
    try {
        // Kept in a field, as loading the texts may come between this and `BuildComics`. Only a
        // `FormatException` counts as a parse failure.
        _data = OriginComicsData::Parse(text, _seasonChapter);
    } catch (const FormatException&) {
        FailWithException(ChapterErrorCode::ORIGIN_DATA_PARSE_FAILED, "Exception during origin data parse",
                          Lang::chapterErrorOriginDataParseFailedMsg);
        return;
    }
    // Texts loaded by an earlier opening are not loaded again: adding them twice is logged as an error.
    if (_data.pages.empty() || _localizationController.HasOriginChapterLocalization(_seasonChapter)) {
        // A description without pages has no texts to wait for, yet its model is still built and
        // set.
        BuildComics();
    } else {
        ExecuteChildTask(_localizationController.CreateOriginChapterLocalizationLoad(_seasonChapter),
                         Bind<&LoadChapterOriginTask::OnLocalizationLoaded>(this));
    }
}

void LoadChapterOriginTask::OnLocalizationLoaded(const TaskResult& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::ORIGIN_LOCALIZATION_LOAD_FAILED, "Origin localization load failed",
                          Lang::chapterErrorOriginLocalizationLoadFailedMsg)) {
        BuildComics();
    }
}

void LoadChapterOriginTask::BuildComics() {
    // Covers both the factory and the setter: a standard exception from either ends the task as
    // ORIGIN_DATA_IS_INVALID instead of escaping from a callback.
    try {
        _chapterController.setOriginComics(
            _chapterFactory.CreateOriginComics(_playerController.current()->mouseName(), _data));
    } catch (const std::exception&) {
        FailWithException(ChapterErrorCode::ORIGIN_DATA_IS_INVALID, "Exception during creation origin model",
                          Lang::chapterErrorOriginDataIsInvalidMsg);
        return;
    }
    // Stands outside the try, so that an exception raised while completing is not taken for
    // invalid data.
    Succeed();
}

PreloadStartChapterTask::PreloadStartChapterTask(IInvestigationController& investigationController,
                                                 IUIController& uiController, IPlayerController& playerController,
                                                 ChapterTaskFactory& chapterTaskFactory,
                                                 ICommonTaskFactory& commonTaskFactory,
                                                 ICoroutineRunner& coroutineRunner)
    : _investigationController(investigationController),
      _uiController(uiController),
      _playerController(playerController),
      _chapterTaskFactory(chapterTaskFactory),
      _commonTaskFactory(commonTaskFactory),
      _coroutineRunner(coroutineRunner) {}

void PreloadStartChapterTask::DoExecute() {
    const Ref<IInvestigation>& investigation = _investigationController.investigation();
    // The missing investigation is tested first, as the next condition reads its state. If one of
    // the three holds there is nothing to preload.
    if (!investigation || investigation->state() != InvestigationState::NotStarted ||
        _playerController.current()->introShowed()) {
        Succeed();
        return;
    }
    // Kept in a field because each later try reads it again in `LoadOrigin`.
    _seasonChapter = investigation->seasonChapter();
    LoadOrigin();
}

void PreloadStartChapterTask::LoadOrigin() {
    // Only the fade-out shows the preloader: a wait that a failed try cuts short leaves the launch screen up over it.
    ExecuteChildTask(CreateLoadBehindLaunchScreen(_uiController, _commonTaskFactory,
                                                  _chapterTaskFactory.CreateLoadChapterOrigin(_seasonChapter),
                                                  Bind<&PreloadStartChapterTask::ShowMainPreloader>(this)),
                     Bind<&PreloadStartChapterTask::OnOriginLoaded>(this));
}

void PreloadStartChapterTask::ShowMainPreloader() {
    // A later try passes this method on again, so it may run more than once. The flag keeps one
    // shown preloader from being asked for twice.
    if (!_isMainPreloaderShown) {
        _isMainPreloaderShown = _uiController.ShowMainPreloader(this, GetReason());
    }
}

void PreloadStartChapterTask::OnOriginLoaded(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // The counter goes down only on a lost connection. From 3, the first loss leaves 2 and the
    // second leaves 1, each followed by another try; the third leaves 0 and ends the task, so
    // there are three tries at most.
    if (result.error() && ErrorExtension::IsWebRequestError(result.error(), false) && --_attemptsLeft > 0) {
        _nextAttempt = _coroutineRunner.InvokeCoroutine(LoadOriginOnNextFrame());
    } else {
        // The error is dropped here on purpose of the flow: success is reported for loaded comics
        // and for a failed loading alike.
        Succeed();
    }
}

Routine PreloadStartChapterTask::LoadOriginOnNextFrame() {
    // Lives in the coroutine's frame and keeps the task alive while it waits for the next frame.
    const Ref<PreloadStartChapterTask> self = Self(this);
    co_await NextFrame();
    // Cleared before the load, not after it. A load that fails at once can store the handle of a
    // further try, which a later clearing would wipe out, and a task that ends inside the call
    // would otherwise interrupt this running coroutine.
    _nextAttempt = {};
    LoadOrigin();
}

void PreloadStartChapterTask::OnComplete() {
    ChapterTask::OnComplete();
    // Stops a try still waiting for its frame; otherwise it would start a load for a task that has
    // ended.
    _coroutineRunner.InterruptCoroutine(std::exchange(_nextAttempt, {}));
    if (std::exchange(_isMainPreloaderShown, false)) {
        _uiController.HideMainPreloader(this, GetReason());
    }
}

}  // namespace calverin
