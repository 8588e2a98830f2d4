/*
 * Runs the intro as a chain of callbacks: load, play, mark as seen, save, succeed. A network error
 * while loading leads to an alert and then back to Load, while other errors end the task. Flags
 * remember which parts of the interface were hidden or covered, and OnComplete uses them to undo
 * just those. The player itself lives on in the resource until the task is disposed of.
 */
#include "presentation/video/play_intro_task.h"

#include "app/engine/video_player.h"
#include "core/error_handler.h"
#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "presentation/video/intro_record.h"
#include "presentation/video/intro_screen.h"
#include "presentation/video/video_controller.h"
#include "resources/loading/video_manager.h"
#include "resources/resource_controller.h"
#include "ui/framework/controller/ui_controller.h"

namespace calverin {

PlayIntroTask::PlayIntroTask(IVideoController& videoController, IVideoManager& videoManager,
                             IResourceController& resourceController, IIntroRecord& introRecord,
                             IUIController& uiController, IIntroScreen& introScreen,
                             IConnectionErrorHandler& connectionErrorHandler)
    : _videoController(videoController),
      _videoManager(videoManager),
      _resourceController(resourceController),
      _introRecord(introRecord),
      _uiController(uiController),
      _introScreen(introScreen),
      _connectionErrorHandler(connectionErrorHandler) {}

void PlayIntroTask::Setup(const Asset& asset, bool clearAfterPlaying) {
    // Only obtains the resource; the loading starts in Load, so the resource may have no data yet.
    _resource = _resourceController.GetResource<IVideoPlayer>(asset);
    _clearAfterPlaying = clearAfterPlaying;
    SetupComplete();
}

void PlayIntroTask::DoExecuteIfSetup() {
    // Leaves before the interface is touched, so the flags stay false and OnComplete has nothing
    // to restore.
    if (_introRecord.introShowed()) {
        Succeed();
        return;
    }
    _areScreenElementsHidden = true;
    _uiController.HideLocationScreenElementsInstantly(this, GetReason());
    Load();
}

// Also runs again after a connection alert, with the same resource but a new child task.
void PlayIntroTask::Load() {
    ExecuteChildTask(_introScreen.CreateLoadBehindLaunchScreen(_resourceController.CreateLoadResource(_resource),
                                                               Bind<&PlayIntroTask::ShowMainPreloader>(this)),
                     Bind<&PlayIntroTask::OnLoadComplete>(this));
}

void PlayIntroTask::ShowMainPreloader() {
    // Keeps the answer of the call, so that HideMainPreloader takes back only a preloader that
    // this task did show.
    _isMainPreloaderShown = _uiController.ShowMainPreloader(this, GetReason());
}

void PlayIntroTask::HideMainPreloader() {
    // Clearing the flag while reading it makes repeated calls harmless: OnLoadComplete hides the
    // preloader before playback, and the later call from OnComplete then does nothing.
    if (std::exchange(_isMainPreloaderShown, false)) {
        _uiController.HideMainPreloader(this, GetReason());
    }
}

void PlayIntroTask::OnLoadComplete(const TaskResult& result) {
    // A load that ends after the task has left its working phase must not start playback or raise
    // an alert.
    if (!isWorkingPhase()) {
        return;
    }
    HideMainPreloader();
    // Tested before the general failure below, which would otherwise end the task on a network
    // error instead of offering another attempt.
    if (result.error() && ErrorExtension::IsWebRequestError(result.error(), false)) {
        _connectionErrorHandler.HandleError(result.error(), Bind<&PlayIntroTask::OnConnectionAlertClosed>(this),
                                            Lang::videoErrorLoadIntroRequestFailedMsg.ToString(), true);
    } else if (result.error() || !_resource->data()) {
        // Covers two cases, told apart by the message: the load failed, or it succeeded but left
        // no player in the resource.
        FailWith(VideoErrorCode::PLAYING_INTRO_FAILED,
                 result.error() ? "Intro video not loaded" : "Load intro complete, but player missed",
                 Lang::videoErrorPlayingIntroFailedMsg, result.error());
    } else {
        // Reported before playback starts, while VideoViewed waits for its success; a playback
        // that fails counts as the first but not the second.
        SAnalytics::app().VideoPlay(_resource->asset().name());
        ExecuteChildTask(_videoController.CreatePlayVideo(_resource->data()),
                         Bind<&PlayIntroTask::OnPlayComplete>(this));
    }
}

void PlayIntroTask::OnConnectionAlertClosed(const Result& result) {
    // A good result from the alert means another attempt; an error fails the task. Nothing here
    // limits the number of attempts.
    if (CheckResultOrFail(result, VideoErrorCode::PLAYING_INTRO_FAILED, "Can't play intro",
                          Lang::videoErrorPlayingIntroFailedMsg)) {
        Load();
    }
}

void PlayIntroTask::OnPlayComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, VideoErrorCode::PLAYING_INTRO_FAILED, "Playing intro video failed",
                           Lang::videoErrorPlayingIntroFailedMsg)) {
        return;
    }
    // Must precede the save, which stores this flag. If the save fails, the task fails too, but
    // the mark is not taken back here.
    _introRecord.MarkIntroShowed();
    SAnalytics::app().VideoViewed(_resource->asset().name());
    if (_introScreen.hasBlackPreloader()) {
        // Has to come before the preloader is shown, so that black covers the screen at once when
        // the video ends.
        _uiController.SkipBlackPreloaderFadeInAnimation();
        _isBlackPreloaderShown = _uiController.ShowBlackPreloader(this, GetReason("Save intro showed request"));
    }
    _introRecord.SaveIntroShowed(Bind<&PlayIntroTask::OnIntroShowedSaved>(this));
}

void PlayIntroTask::OnIntroShowedSaved(const Result& result) {
    if (CheckResultOrFail(result, VideoErrorCode::DISABLE_SHOW_INTRO_FAILED,
                          "Save player settings with disabled intro failed",
                          Lang::videoErrorDisableShowIntroFailedMsg)) {
        Succeed();
    }
}

void PlayIntroTask::OnComplete() {
    VideoTask::OnComplete();
    // Each flag is reset as it is read, so a preloader or hidden element is released once, and
    // only if this task claimed it.
    if (std::exchange(_isBlackPreloaderShown, false)) {
        _uiController.HideBlackPreloader(this, GetReason("Task completed"));
    }
    if (std::exchange(_areScreenElementsHidden, false)) {
        _uiController.ShowLocationScreenElements(this, GetReason());
    }
    HideMainPreloader();
}

void PlayIntroTask::DoManagedDispose() {
    // Taken out of the field first, so a second disposal would find no resource and do nothing.
    const Ref<IResource<IVideoPlayer>> resource = std::exchange(_resource, nullptr);
    // Without data there is no player to destroy, as after a failed load, and the cache is left as
    // it is.
    if (_clearAfterPlaying && resource && resource->data()) {
        // The player goes first, then the cache entry that led to it, so that a later request does
        // not get a disposed player from the cache.
        _videoManager.DisposeVideoPlayer(resource->data());
        _resourceController.ClearCachedResource(resource->asset());
    }
}

}  // namespace calverin
