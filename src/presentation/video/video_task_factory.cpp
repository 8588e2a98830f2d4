/*
 * Creates the video tasks through the injecting base, passing on the arguments meant for each
 * one's Setup.
 */
#include "presentation/video/video_task_factory.h"

#include "presentation/video/play_intro_task.h"
#include "presentation/video/video_tasks.h"

namespace calverin {
namespace {

// Hands back the caller's own reference, so the check fits inside the call to Create. A wrong type
// throws before a task exists, instead of failing it later.
const Asset& RequireVideoClip(const Asset& asset) {
    if (asset.type() != AssetType::VideoClip) {
        throw ArgumentException("Incorrect type of asset", "asset");
    }
    return asset;
}

}  // namespace

Ref<ITask> VideoTaskFactory::CreatePlayIntro(const Asset& asset, bool clearAfterPlaying) {
    return Create<PlayIntroTask>(RequireVideoClip(asset), clearAfterPlaying);
}

Ref<ITask> VideoTaskFactory::CreatePrepareVideo(const Asset& asset) {
    return Create<PrepareVideoTask>(RequireVideoClip(asset));
}

Ref<ITask> VideoTaskFactory::CreatePlayVideo(Ref<IVideoPlayer> videoPlayer) {
    return Create<PlayVideoTask>(std::move(videoPlayer));
}

}  // namespace calverin
