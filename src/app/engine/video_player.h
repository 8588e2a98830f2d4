// A video player as the game drives it.
#pragma once

#include <string>

#include "core/disposable.h"
#include "core/result.h"

namespace platform {
class Camera;
class VideoPlayer;
}  // namespace platform

namespace calverin {

class IVideoPlayer : public virtual IDisposable {
public:
    virtual const std::string& name() const = 0;
    virtual bool isPrepared() const = 0;

    virtual Ref<Camera> camera() const = 0;
    virtual void setCamera(Ref<Camera> camera) = 0;
    virtual Ref<VideoPlayer> GetVideoPlayer() const = 0;

    virtual void Prepare(std::string uri, DidCompleteWith<Ref<IVideoPlayer>> onComplete) = 0;
    /// Answers at the end of the video, or on an error.
    virtual void Play(DidCompleteWith<Ref<IVideoPlayer>> onComplete) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

}  // namespace calverin
