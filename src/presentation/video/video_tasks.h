// Preparing a video, and playing it. The data of both tasks is the `IVideoPlayer`.
#pragma once

#include "core/injection/container.h"
#include "presentation/video/video_error_code.h"
#include "resources/resource.h"

namespace calverin {

class IAudioController;
class IResourceController;
class IScreenManager;
class IVideoScreen;

class PrepareVideoTask final : public VideoTask {
public:
    using Inject = Deps<IResourceController>;
    explicit PrepareVideoTask(IResourceController& resourceController) : _resourceController(resourceController) {}

    void Setup(const Asset& asset);

private:
    void DoExecuteIfSetup() override;
    void OnLoadComplete(const TaskResult& result);

    IResourceController& _resourceController;
    Ref<IResource<IVideoPlayer>> _resource;
};

/// Plays to the end on the video camera, with the music stopped and the screen kept awake.
class PlayVideoTask final : public VideoTask {
public:
    using Inject = Deps<IVideoScreen, IAudioController, IScreenManager>;
    PlayVideoTask(IVideoScreen& videoScreen, IAudioController& audioController, IScreenManager& screenManager)
        : _videoScreen(videoScreen), _audioController(audioController), _screenManager(screenManager) {}

    void Setup(Ref<IVideoPlayer> videoPlayer);

private:
    void DoExecuteIfSetup() override;
    void OnPlayComplete(const Result& result);
    void OnComplete() override;

    IVideoScreen& _videoScreen;
    IAudioController& _audioController;
    IScreenManager& _screenManager;
    Ref<IVideoPlayer> _player;
};

}  // namespace calverin
