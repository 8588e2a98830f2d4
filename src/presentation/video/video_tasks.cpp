/*
 * Holds the two steps of showing a video. Preparing loads the resource and succeeds only with a
 * player that is ready. Playing takes over the screen, camera, soundtrack and sleep timeout,
 * starts the player and waits for its completion, and OnComplete then gives all of these back.
 */
#include "presentation/video/video_tasks.h"

#include "app/engine/device_managers.h"
#include "app/engine/video_player.h"
#include "localization/lang.h"
#include "platform/render/camera.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/video/video_screen.h"
#include "resources/resource_controller.h"

namespace calverin {

void PrepareVideoTask::Setup(const Asset& asset) {
    _resource = _resourceController.GetResource<IVideoPlayer>(asset);
    SetupComplete();
}

void PrepareVideoTask::DoExecuteIfSetup() {
    ExecuteChildTask(_resourceController.CreateLoadResource(_resource), Bind<&PrepareVideoTask::OnLoadComplete>(this));
}

void PrepareVideoTask::OnLoadComplete(const TaskResult& result) {
    if (!CheckResultOrFail(result, VideoErrorCode::LOAD_VIDEO_FAILED, "Load video clip failed",
                           Lang::videoErrorLoadFailedMsg)) {
        return;
    }
    const Ref<IVideoPlayer> player = _resource->data();
    // A load without an error is not enough: the player must exist and report itself prepared
    // before it is handed on.
    if (!player || !player->isPrepared()) {
        FailWith(VideoErrorCode::PREPARE_VIDEO_FAILED,
                 player ? "Video load was complete but player not prepared for playing clip"
                        : "Video load was complete but player unavailable",
                 Lang::videoErrorPrepareFailedMsg);
        return;
    }
    Trace("Player available & prepared");
    Succeed(player);
}

void PlayVideoTask::Setup(Ref<IVideoPlayer> videoPlayer) {
    _player = Require(std::move(videoPlayer), "videoPlayer");
    SetupComplete();
}

void PlayVideoTask::DoExecuteIfSetup() {
    // The cover goes up before the camera is looked for, so the failure without a camera also
    // relies on OnComplete to hide it.
    _videoScreen.ShowVideoCover();
    const Ref<Camera> camera = _videoScreen.videoCamera();
    if (!camera) {
        FailWith(VideoErrorCode::CAMERA_IS_REQUIRED, "No camera to play video", Lang::videoErrorPlayingFailedMsg);
        return;
    }
    // The camera's object is active only for the playback; OnComplete switches it off again.
    camera->object().SetActive(true);
    _audioController.StopSoundtrack(0);
    _player->setCamera(camera);
    _screenManager.setSleepTimeoutSeconds(Device::kNeverSleep);
    // Play throws at once if the player still has a pending request, as it does after an earlier
    // error. The catch turns that into a failure of the task.
    try {
        _player->Play(Bind<&PlayVideoTask::OnPlayComplete>(this));
    } catch (const std::exception&) {
        FailWithException(VideoErrorCode::PLAYING_VIDEO_FAILED, "Video can't be playing",
                          Lang::videoErrorPlayingFailedMsg);
    }
}

void PlayVideoTask::OnPlayComplete(const Result& result) {
    if (CheckResultOrFail(result, VideoErrorCode::PLAYING_VIDEO_FAILED, "Video playing failed",
                          Lang::videoErrorPlayingFailedMsg)) {
        Succeed(_player);
    }
}

void PlayVideoTask::OnComplete() {
    VideoTask::OnComplete();
    // Asked of the player, not the screen, and before setCamera(nullptr) below forgets it. It can
    // be null, as when the task failed before giving the player a camera.
    if (const Ref<Camera> camera = _player->camera()) {
        camera->object().SetActive(false);
    }
    // Needed on failure too, when the video may not have reached its end; the camera is detached
    // after that.
    _player->Stop();
    _player->setCamera(nullptr);
    _videoScreen.HideVideoCover();
    _audioController.RestartSoundtrackIfExist();
    _screenManager.ResetSleepTimeoutToSystemSettings();
}

}  // namespace calverin
