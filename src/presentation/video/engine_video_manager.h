// Keeps each video player on a scene object of its own, below the manager's.
#pragma once

#include <vector>

#include "app/engine/entity_behaviour.h"
#include "resources/loading/video_manager.h"

namespace calverin {

class EngineVideoManager final : public DisposableEntityBehaviour, public IVideoManager {
public:
    Ref<IVideoPlayer> CreateVideoPlayer(const std::string& name) override;
    void DisposeVideoPlayer(const Ref<IVideoPlayer>& player) override;

private:
    void DoManagedDispose() override;

    std::vector<Ref<IVideoPlayer>> _players;
};

}  // namespace calverin
