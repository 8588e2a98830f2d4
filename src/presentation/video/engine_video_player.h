// Turns the notifications of the engine's video player into completions.
#pragma once

#include "app/engine/video_player.h"

namespace calverin {

/// A request that has failed stays pending, so that a broken player refuses all further ones.
class EngineVideoPlayer final : public Disposable, public IVideoPlayer {
public:
    explicit EngineVideoPlayer(Ref<VideoPlayer> videoPlayer);

    const std::string& name() const override;
    bool isPrepared() const override;
    Ref<Camera> camera() const override;
    void setCamera(Ref<Camera> camera) override;
    Ref<VideoPlayer> GetVideoPlayer() const override { return _videoPlayer; }

    void Prepare(std::string uri, DidCompleteWith<Ref<IVideoPlayer>> onComplete) override;
    void Play(DidCompleteWith<Ref<IVideoPlayer>> onComplete) override;
    void Pause() override;
    void Stop() override;

private:
    using Completion = DidCompleteWith<Ref<IVideoPlayer>>;

    void OnCreated() override;
    void DoManagedDispose() override;

    void CheckIsIdle(const char* whilePreparing) const;
    void OnPrepareCompleted();
    void OnEndReached();
    void OnErrorReceived(const std::string& message);
    void Answer(Completion onComplete, Ref<Error> error = nullptr);

    Ref<VideoPlayer> _videoPlayer;
    Completion _playComplete;
    Completion _prepareComplete;
};

}  // namespace calverin
