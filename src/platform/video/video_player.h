// Plays a video once, with its sound, in front of all that a camera draws and as large as fits inside its view.
// Pictures are decoded only when they are drawn; the video keeps time and ends whether or not it is seen or heard.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Camera;
class Playback;
class Texture;
class WebRequest;

class VideoPlayer final : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// None of these is raised inside the call that leads to it.
    Event<> prepareCompleted;
    Event<> endReached;
    /// The player is stopped and no longer prepared.
    Event<const std::string&> errorReceived;

    const std::string& url() const { return _url; }
    /// An address, or a file address without its "file://". Stops the player, which has to be prepared again.
    void setUrl(std::string url);

    /// From the next `Prepare` on, what the address brings is given to `check` before it is decoded, and is refused
    /// as a video that cannot be read when `check` throws a `FormatException`. None checks nothing.
    void setCheck(std::function<void(std::string_view bytes)> check) { _check = std::move(check); }

    Ref<Camera> targetCamera() const { return _camera.Lock(); }
    void setTargetCamera(const Ref<Camera>& camera);

    /// Fetches the video and decodes its first picture. What decoding needs beyond that is held only while it plays.
    void Prepare();
    bool isPrepared() const { return _movie != nullptr; }

    /// Starts, or goes on after a pause; prepares first if need be. The last picture stays until `Stop`.
    void Play();
    void Pause();
    /// Takes the picture off the camera; the next `Play` starts from the beginning.
    void Stop();

    bool isPlaying() const;
    /// In seconds; 0 until it is prepared.
    double length() const;
    double time() const;

private:
    class Movie;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Unprepare(); }

    void OnFetched(const WebRequest& request);
    void Start();
    void Unprepare();
    void Fail(std::string message);
    void Show(Ref<Texture> picture);

    std::string _url;
    std::function<void(std::string_view)> _check;
    Weak<Camera> _camera;
    Weak<WebRequest> _request;
    bool _playsWhenPrepared = false;
    std::shared_ptr<Movie> _movie;
    std::unique_ptr<Playback> _playback;
    Ref<Texture> _picture;
};

void InstallVideo(Engine& engine);

}  // namespace platform
