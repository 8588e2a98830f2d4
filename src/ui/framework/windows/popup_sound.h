// The sound that a window or a hint opens with.
#pragma once

#include "base/delegate.h"
#include "core/tasks/task.h"
#include "resources/sound_effect.h"

namespace calverin {

class IAudioController;
class IAudioPlayer;

/// Without a player, because the popup is silent or its sound failed to load, every operation is harmless.
class PopupSound {
public:
    /// The task whose result `Keep` takes; none for a silent popup.
    static Ref<ITask> CreateLoad(IAudioController& audioController, SoundEffect sound);
    /// `logPrefix` opens the error line for a success without a player.
    void Keep(const TaskResult& loaded, std::string_view logPrefix);

    /// Without a player, `onPlayed` is called at once.
    void Play(Action onPlayed = nullptr);
    void Stop();
    /// Stops the player and disposes it.
    void Release();

private:
    Ref<IAudioPlayer> _player;
    Action _onPlayed;
};

}  // namespace calverin
