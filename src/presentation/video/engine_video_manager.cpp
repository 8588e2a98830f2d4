/*
 * Gives a new video player a child object of its own, wraps it and holds the wrapper until it is
 * disposed of, singly or with the manager.
 */
#include "presentation/video/engine_video_manager.h"

#include "platform/video/video_player.h"
#include "presentation/video/engine_video_player.h"

namespace calverin {

Ref<IVideoPlayer> EngineVideoManager::CreateVideoPlayer(const std::string& name) {
    const Ref<VideoPlayer> videoPlayer = object().CreateChild("Video player: " + name)->AddComponent<VideoPlayer>();
    return _players.emplace_back(Make<EngineVideoPlayer>(videoPlayer));
}

void EngineVideoManager::DisposeVideoPlayer(const Ref<IVideoPlayer>& player) {
    // Holds its own reference, because DoManagedDispose passes the list's front element, which the
    // erase below removes.
    const Ref<IVideoPlayer> held = Require(player, "player");
    // A player that is not in the list, such as one already disposed of, is left alone.
    if (std::erase(_players, held) == 0) {
        return;
    }
    held->Stop();
    held->Dispose();
    held->GetVideoPlayer()->object().Destroy();
}

void EngineVideoManager::DoManagedDispose() {
    while (!_players.empty()) {
        DisposeVideoPlayer(_players.front());
    }
}

}  // namespace calverin
