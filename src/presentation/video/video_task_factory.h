// Makes the video controller's tasks.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class Asset;
class IVideoPlayer;

/// A descriptor that is no video's is refused.
class VideoTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreatePlayIntro(const Asset& asset, bool clearAfterPlaying);
    Ref<ITask> CreatePrepareVideo(const Asset& asset);
    Ref<ITask> CreatePlayVideo(Ref<IVideoPlayer> videoPlayer);
};

}  // namespace calverin
