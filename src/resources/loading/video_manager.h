// Makes the players of full-screen videos, and takes them back. The video load needs it; the video part of the views
// implements it.
#pragma once

#include <string>

#include "core/disposable.h"

namespace calverin {

class IVideoPlayer;

class IVideoManager : public virtual IDisposable {
public:
    virtual Ref<IVideoPlayer> CreateVideoPlayer(const std::string& name) = 0;
    /// Stops and destroys the player. One that this manager does not hold is ignored.
    virtual void DisposeVideoPlayer(const Ref<IVideoPlayer>& player) = 0;
};

}  // namespace calverin
