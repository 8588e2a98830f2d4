/*
 * Takes the player from the start of a chapter to its launch, along two tracks that meet in
 * `ShowComics` and `Ready`. One loads the origin comics behind preloaders, then shows them, or a
 * main preloader if there are none. The other is the outside call to `Ready`, which may come
 * before or after. `_isReady` remembers an early call, and `_launchByUserAction` tells whether the
 * launch still waits for the comics screen to end. What is taken from the UI and the simulation is
 * noted in flags, and `OnComplete` gives back what is still held.
 */
#include "story/chapter/tasks/prepare_start_chapter_task.h"

#include "app/time/time_manager.h"
#include "core/animation.h"
#include "core/error_handler.h"
#include "economy/player/player_controller.h"
#include "localization/lang.h"
#include "presentation/video/video_controller.h"
#include "resources/cleanup_controller.h"
#include "story/chapter/chapter_controller.h"
#include "story/chapter/comics.h"
#include "story/chapter/tasks/chapter_task_factory.h"
#include "story/chapter/tasks/new_prologue.h"
#include "story/investigation/investigation_controller.h"
#include "story/location/life/location_life_simulation_controller.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/feature_tasks.h"
#include "ui/framework/controller/launch_screen_load.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/views/preloader_views.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// How long the main preloader stays up after `Ready` in a start without comics, before
// `OnLaunchDelayComplete` replaces it.
constexpr float DELAY_MAIN_PRELOADER_SECONDS = 2.0f;

}  // namespace

// Keeps references only, so the services must outlive the task.
PrepareStartChapterTask::PrepareStartChapterTask(IChapterController& chapterController, IUIController& uiController,
                                                 ILocationLifeSimulationController& lifeSimulation,
                                                 IVideoController& videoController, IPlayerController& playerController,
                                                 IInvestigationController& investigationController,
                                                 ICleanupController& cleanupController, ITimeManager& timeManager,
                                                 ChapterTaskFactory& chapterTaskFactory,
                                                 IUIAnimationFactory& uiAnimationFactory,
                                                 ICommonTaskFactory& commonTaskFactory,
                                                 IConnectionErrorHandler& connectionErrorHandler)
    : _chapterController(chapterController),
      _uiController(uiController),
      _lifeSimulation(lifeSimulation),
      _videoController(videoController),
      _playerController(playerController),
      _investigationController(investigationController),
      _cleanupController(cleanupController),
      _timeManager(timeManager),
      _chapterTaskFactory(chapterTaskFactory),
      _uiAnimationFactory(uiAnimationFactory),
      _commonTaskFactory(commonTaskFactory),
      _connectionErrorHandler(connectionErrorHandler) {}

void PrepareStartChapterTask::Setup(SeasonChapter seasonChapter) {
    _seasonChapter = RequireValid(seasonChapter);
    SetupComplete();
}

// A run starts not ready and waiting for the player, whatever an earlier run left in the two
// flags.
void PrepareStartChapterTask::DoExecuteIfSetup() {
    _isReady = false;
    _launchByUserAction = true;
    LoadOrigin();
}

// Dereferences the current player, so one must be loaded by the time this is asked.
bool PrepareStartChapterTask::fromPrologueAndNewPrologue() const {
    return FollowsNewPrologue(_seasonChapter, *_playerController.current());
}

// Loading the comics

void PrepareStartChapterTask::LoadOrigin() {
    // Created anew for each attempt, since a closed connection alert leads back here.
    Ref<ITask> load = _chapterTaskFactory.CreateLoadChapterOrigin(_seasonChapter);
    if (IsMainLaunchScreenOnDisplay(_uiController)) {
        // This load does not wait for a preloader: `_chapterLoader` stays null, and the preloader
        // is shown from the callback, without a fade-in. Both ways end in `OnOriginLoaded`.
        ExecuteChildTask(CreateLoadBehindLaunchScreen(_uiController, _commonTaskFactory, std::move(load),
                                                      Bind(this, [this] { ShowOriginPreloader(true); })),
                         Bind<&PrepareStartChapterTask::OnOriginLoaded>(this));
        return;
    }
    // Kept back until the preloader's answer reaches `RunPendingOriginLoad`.
    _chapterLoader = std::move(load);
    const Ref<IMainLaunchScreenView> launchScreen = _uiController.mainLaunchScreenView();
    // A launch screen that began to fade out in this very frame still hides what is behind it, so
    // the black preloader can appear at once. With the change at frame 120, the fade-in is skipped
    // at frame 120 but plays at 121.
    const bool isScreenStillCovered = launchScreen && launchScreen->showState() == MainLaunchScreenShowState::FadeOut &&
                                      launchScreen->lastShowStateChangeFrame() == _timeManager.frameCount();
    ShowOriginPreloader(isScreenStillCovered);
}

void PrepareStartChapterTask::ShowOriginPreloader(bool skipFadeIn) {
    if (skipFadeIn && _uiController.uiView()->blackPreloader()) {
        _uiController.SkipBlackPreloaderFadeInAnimation();
    }
    // Stopped once, however often the origin is loaded again, so that the one resume at the end lets it run.
    if (!std::exchange(_isSimulationStopped, true)) {
        _lifeSimulation.StopSimulation(this);
    }
    ShowBlackPreloader(&PrepareStartChapterTask::OnOriginBlackPreloaderShown);
}

void PrepareStartChapterTask::OnOriginBlackPreloaderShown(const Result& result) {
    // A load that began behind the launch screen may have ended, and given up the preloader, before this answer; to go
    // on would take a preloader again, and hold it over the comics.
    const bool isLoadOver = !_chapterLoader && !_isBlackPreloaderShown;
    if (isLoadOver || !CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_ORIGIN, "Show black preloader in failed",
                                         Lang::chapterErrorCantLoadOriginMsg)) {
        return;
    }
    // These chapters load behind the black preloader. The others swap it for the temporary main
    // one first.
    if (_seasonChapter.isPrologue() || fromPrologueAndNewPrologue()) {
        RunPendingOriginLoad();
        return;
    }
    // Taken before the black preloader is hidden, so that one cover is up before the other goes.
    _isMainTempPreloaderShown = _uiController.ShowMainTempPreloader(this, GetReason());
    // The flag is cleared before the call, so that `HideCoveringPreloaders` does not hide the same
    // preloader again if the load ends during the hiding. It is already false when no black
    // preloader could be shown, and then there is nothing to wait for.
    if (std::exchange(_isBlackPreloaderShown, false)) {
        _uiController.HideBlackPreloader(this, GetReason(), false,
                                         Bind<&PrepareStartChapterTask::OnOriginBlackPreloaderHidden>(this));
    } else {
        RunPendingOriginLoad();
    }
}

void PrepareStartChapterTask::OnOriginBlackPreloaderHidden(const Result& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_ORIGIN, "Hide black preloader in failed",
                          Lang::chapterErrorCantLoadOriginMsg)) {
        RunPendingOriginLoad();
    }
}

void PrepareStartChapterTask::RunPendingOriginLoad() {
    // Emptying the field starts the load once at most. It does nothing for a load behind the
    // launch screen, which never was in the field.
    if (Ref<ITask> load = std::exchange(_chapterLoader, nullptr)) {
        ExecuteChildTask(std::move(load), Bind<&PrepareStartChapterTask::OnOriginLoaded>(this));
    }
}

void PrepareStartChapterTask::OnOriginLoaded(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    // What the chapter before used goes while the origin's preloaders still cover the screen.
    _cleanupController.RequestCleanup();
    // Both ways on need the screen free: the connection alert and the comics.
    HideCoveringPreloaders();
    if (result.error() && ErrorExtension::IsWebRequestError(result.error(), false)) {
        // Only a web request error is offered to the player. Once the alert closes with success,
        // the origin is loaded again from the start, preloaders included.
        _connectionErrorHandler.HandleError(result.error(),
                                            Bind<&PrepareStartChapterTask::OnConnectionAlertClosed>(this),
                                            Lang::chapterErrorLoadChapterRequestFailedMsg.ToString(), true);
    } else {
        // Comics that cannot be read are no reason to keep the player from the chapter: it starts without them, as
        // without pages, rather than leave the investigation unstarted behind a study with nothing to do.
        if (result.error() || !_chapterController.originComics()) {
            LogError(Concat(result.error() ? "Can't load origin for chapter, going on without it: "
                                           : "Loader succeeded but comics is null, going on without it",
                            result.error() ? ToText(result.error()) : ""));
        }
        // Raised even when there are no comics. A handler may end the task, hence the check that
        // follows, or call `Ready`, which `ShowComics` then picks up.
        OriginsLoaded.Raise();
        if (isWorkingPhase()) {
            ShowComics();
        }
    }
}

// An unsuccessful answer fails the task here, unlike an unreadable origin, which the chapter does
// without.
void PrepareStartChapterTask::OnConnectionAlertClosed(const Result& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::CANT_LOAD_ORIGIN, "Can't load chapter origin",
                          Lang::chapterErrorCantLoadOriginMsg)) {
        LoadOrigin();
    }
}

// Waiting for the chapter and the player

void PrepareStartChapterTask::ShowComics() {
    const Ref<IComics> comics = _chapterController.originComics();
    if (!comics || comics->pages().empty()) {
        // Without pages there is no button to wait for, so from here `Ready` goes straight to
        // `Launch`. The hidden elements and the main preloader are noted in flags for their
        // release.
        _isLocationScreenElementsHidden = true;
        _uiController.HideLocationScreenElementsInstantly(this, GetReason());
        _launchByUserAction = false;
        _isMainPreloaderShown = _uiController.ShowMainPreloader(this, GetReason("There is no origin comics"));
    } else {
        _launchScreen = _uiController.CreateShowInvestigationLaunchScreen(nullptr);
        ExecuteChildTask(_launchScreen, Bind<&PrepareStartChapterTask::OnShowInvestigationLaunchScreenComplete>(this));
        // The screen's task may complete inside the call above. Its handler has then cleared the
        // field and chosen the next step, so nothing is left to do here.
        if (!_launchScreen) {
            return;
        }
        _launchScreen->SetComics(comics);
    }
    // An early `Ready` found no screen to tell and left only the flag, so it is repeated now that
    // the way to launch is known. For example, without comics it now leads to `Launch`.
    if (_isReady) {
        Ready();
    }
}

void PrepareStartChapterTask::Ready() {
    if (!isWorkingPhase()) {
        return;
    }
    if (!_launchByUserAction) {
        Launch();
        return;
    }
    // Set before the screen is told, as its completion may come inside that call and reads this
    // flag.
    _isReady = true;
    // The local reference stays valid if the completion handler clears the field meanwhile.
    if (const Ref<IShowLaunchScreenTask> launchScreen = _launchScreen) {
        launchScreen->Ready();
    }
}

void PrepareStartChapterTask::OnShowInvestigationLaunchScreenComplete(const TaskResult& result) {
    // Cleared first, so that a later `Ready` does not address a finished screen.
    _launchScreen = nullptr;
    if (!CheckResultOrFail(result, ChapterErrorCode::SHOW_INVESTIGATION_LAUNCH_SCREEN_FAILED,
                           "Show investigation launch screen failed",
                           Lang::chapterErrorShowInvestigationLaunchScreenFailedMsg)) {
        return;
    }
    if (!_isReady) {
        // The screen is gone before the chapter is loaded, so the coming `Ready` must launch by
        // itself instead of waiting for the player.
        _launchByUserAction = false;
        LogWarn("Show investigation launch screen completed, but we are not ready");
    } else if (fromPrologueAndNewPrologue()) {
        ExecuteChildTask(_investigationController.CreateShowTwoWeeksBeforeWindow(true),
                         Bind<&PrepareStartChapterTask::OnTwoWeeksBeforeComplete>(this));
    } else {
        Launch();
    }
}

// A failed window is only logged, as it must not keep the player from the chapter. The intro
// follows unless the player has seen it.
void PrepareStartChapterTask::OnTwoWeeksBeforeComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    if (_playerController.current()->introShowed()) {
        Launch();
    } else {
        ExecuteChildTask(_videoController.CreatePlayIntro(true), Bind<&PrepareStartChapterTask::OnIntroComplete>(this));
    }
}

// A failed intro is logged too, and the launch goes ahead.
void PrepareStartChapterTask::OnIntroComplete(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error()) {
        LogError(ToText(result.error()));
    }
    Launch();
}

// The launch

void PrepareStartChapterTask::Launch() {
    // The main preloader is up only when there were no comics. With comics, or in a prologue, the
    // task therefore ends at once, and `OnComplete` removes what is left.
    if (!_isMainPreloaderShown || _seasonChapter.isPrologue()) {
        Succeed();
        return;
    }
    ExecuteChildTask(_uiAnimationFactory.CreateDelay(DELAY_MAIN_PRELOADER_SECONDS),
                     Bind<&PrepareStartChapterTask::OnLaunchDelayComplete>(this));
}

void PrepareStartChapterTask::OnLaunchDelayComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, ChapterErrorCode::PREPARE_START_CHAPTER_FAILED, "Delay animation failed",
                           Lang::chapterErrorPrepareStartChapterFailedMsg)) {
        return;
    }
    HideMainPreloader();
    _isMainTempPreloaderShown = _uiController.ShowMainTempPreloader(this, GetReason());
    // The task succeeds only after this preloader has answered, so the change to the chapter
    // happens under cover until `OnComplete` lifts both preloaders.
    ShowBlackPreloader(&PrepareStartChapterTask::OnLaunchBlackPreloaderShown);
}

void PrepareStartChapterTask::OnLaunchBlackPreloaderShown(const Result& result) {
    if (CheckResultOrFail(result, ChapterErrorCode::PREPARE_START_CHAPTER_FAILED, "Show black preloader failed",
                          Lang::chapterErrorPrepareStartChapterFailedMsg)) {
        Succeed();
    }
}

// Holds

void PrepareStartChapterTask::ShowBlackPreloader(Step next, std::string_view caller) {
    // Noted beforehand, as the answer may come inside the call.
    _isBlackPreloaderShown = true;
    // `caller` is filled in at the call site by the default argument, so the reason names
    // `ShowOriginPreloader`, say, and not this helper. On false no answer will come, so the flag
    // is taken back and `next` is called here with success.
    if (!_uiController.ShowBlackPreloader(this, GetReason({}, caller),
                                          Bind(this, [this, next](const Result& result) { (this->*next)(result); }))) {
        _isBlackPreloaderShown = false;
        (this->*next)(Result::Success());
    }
}

void PrepareStartChapterTask::HideMainPreloader() {
    // Exchanging the flag gives the hold up once, though both the launch delay and `OnComplete`
    // come here.
    if (std::exchange(_isMainPreloaderShown, false)) {
        _uiController.HideMainPreloader(this, GetReason());
    }
}

// Called when the origin has loaded and again at completion. Whichever preloader is not held is
// skipped.
void PrepareStartChapterTask::HideCoveringPreloaders() {
    if (std::exchange(_isMainTempPreloaderShown, false)) {
        _uiController.HideMainTempPreloader(this, GetReason());
    }
    if (std::exchange(_isBlackPreloaderShown, false)) {
        _uiController.HideBlackPreloader(this, GetReason());
    }
}

void PrepareStartChapterTask::OnComplete() {
    ChapterTask::OnComplete();
    // The comics serve this task alone from here on back, so they are disposed of and then removed
    // from the controller, which would otherwise keep a disposed object.
    if (const Ref<IComics> comics = _chapterController.originComics()) {
        comics->Dispose();
        _chapterController.setOriginComics(nullptr);
    }
    if (std::exchange(_isLocationScreenElementsHidden, false)) {
        _uiController.ShowLocationScreenElements(this, GetReason());
    }
    HideMainPreloader();
    HideCoveringPreloaders();
    if (std::exchange(_isSimulationStopped, false)) {
        _lifeSimulation.ResumeSimulation(this);
    }
    // Drops a load that never started, as when the black preloader failed.
    _chapterLoader = nullptr;
}

}  // namespace calverin
