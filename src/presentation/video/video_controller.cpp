/*
 * Picks the video resolution from the screen's height, the intro's asset from that and the current
 * language, and leaves the making of tasks to the factory. Setup must run first, as the public
 * methods check.
 */
#include "presentation/video/video_controller.h"

#include "app/engine/device_managers.h"
#include "localization/localization_manager.h"
#include "presentation/video/video_task_factory.h"
#include "resources/asset.h"

namespace calverin {
namespace {

constexpr int SCREEN_HEIGHT_FOR_FULL_HD = 1000;
constexpr int SCREEN_HEIGHT_FOR_HD = 700;

}  // namespace

void VideoController::Setup(ILocalizationManager& localizationManager, IScreenManager& screenManager,
                            VideoTaskFactory& taskFactory) {
    // Kept as plain pointers and not owned, so these services must outlive the controller.
    _localizationManager = &localizationManager;
    _screenManager = &screenManager;
    _taskFactory = &taskFactory;
    SetupComplete();
}

VideoResolution VideoController::GetResolution() const {
    CheckIsSetupCompleted();
    const int height = _screenManager->height();
    // Both limits are inclusive and lie below the usual heights: 1080 gives FullHD, 720 gives HD,
    // and 699 gives SD.
    if (height >= SCREEN_HEIGHT_FOR_FULL_HD) {
        return VideoResolution::FullHD;
    }
    return height >= SCREEN_HEIGHT_FOR_HD ? VideoResolution::HD : VideoResolution::SD;
}

Ref<ITask> VideoController::CreatePlayIntro(bool isDownloaded) {
    CheckIsSetupCompleted();
    const std::optional<Locale>& locale = _localizationManager->currentLocale();
    // The intro exists per language, so without a locale no asset can be named. This throws at the
    // caller instead of returning a task that fails.
    if (!locale) {
        throw InvalidOperationException("Current localization is not set.");
    }
    // The final argument makes the task destroy its player and clear the cached resource on
    // disposal.
    return _taskFactory->CreatePlayIntro(Asset::IntroVideo(locale->language(), GetResolution(), isDownloaded), true);
}

Ref<ITask> VideoController::CreatePrepareVideo(const Asset& asset) {
    CheckIsSetupCompleted();
    return _taskFactory->CreatePrepareVideo(asset);
}

Ref<ITask> VideoController::CreatePlayVideo(Ref<IVideoPlayer> videoPlayer) {
    CheckIsSetupCompleted();
    return _taskFactory->CreatePlayVideo(std::move(videoPlayer));
}

}  // namespace calverin
