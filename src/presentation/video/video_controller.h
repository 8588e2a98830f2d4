// The way to full-screen videos: in practice the intro, which a new player sees once.
#pragma once

#include "core/feature/controller.h"
#include "resources/media_types.h"

namespace calverin {

class ILocalizationManager;
class IScreenManager;
class IVideoPlayer;
class VideoTaskFactory;

class IVideoController : public virtual IController {
public:
    /// The one that suits the screen's height.
    virtual VideoResolution GetResolution() const = 0;

    /// Loads and plays the intro in the current language, and saves that it was seen; does nothing if it has been.
    /// With `isDownloaded` it is read from the temporary folder.
    virtual Ref<ITask> CreatePlayIntro(bool isDownloaded) = 0;

    /// The data of these two is the `IVideoPlayer`.
    virtual Ref<ITask> CreatePrepareVideo(const Asset& asset) = 0;
    virtual Ref<ITask> CreatePlayVideo(Ref<IVideoPlayer> videoPlayer) = 0;
};

class VideoController final : public Controller, public IVideoController {
public:
    void Setup(ILocalizationManager& localizationManager, IScreenManager& screenManager, VideoTaskFactory& taskFactory);

    VideoResolution GetResolution() const override;
    Ref<ITask> CreatePlayIntro(bool isDownloaded) override;
    Ref<ITask> CreatePrepareVideo(const Asset& asset) override;
    Ref<ITask> CreatePlayVideo(Ref<IVideoPlayer> videoPlayer) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Video; }

    ILocalizationManager* _localizationManager = nullptr;
    IScreenManager* _screenManager = nullptr;
    VideoTaskFactory* _taskFactory = nullptr;
};

}  // namespace calverin
