/*
 * Loads, plays and stops the sound of a popup. The task from `CreateLoad` yields the player that
 * `Keep` stores, and the other methods work on that player. Without one, `Play` reports completion
 * at once, so a caller waiting for the sound still goes on.
 */
#include "ui/framework/windows/popup_sound.h"

#include "core/log.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/audio/audio_player.h"
#include "resources/asset.h"
#include "support/dispose_util.h"

namespace calverin {

Ref<ITask> PopupSound::CreateLoad(IAudioController& audioController, SoundEffect sound) {
    return sound == SoundEffect::None
               ? nullptr
               : audioController.CreateAudioPlayer(Asset::SoundEffect(sound), AudioPlayerType::Sound);
}

void PopupSound::Keep(const TaskResult& loaded, std::string_view logPrefix) {
    _player = loaded.data().As<Ref<IAudioPlayer>>();
    if (!_player) {
        ULog::Error(Concat(logPrefix, "::OnCreateAudioPlayerComplete: Completed, but result data is null"));
    }
}

void PopupSound::Play(Action onPlayed) {
    if (!_player) {
        onPlayed();
        return;
    }
    _onPlayed = std::move(onPlayed);
    _player->playingCompleted().Add(_onPlayed);
    _player->Play();
}

void PopupSound::Stop() {
    if (_player) {
        // Removed before the player stops, so stopping can't be taken for having played to the
        // end.
        _player->playingCompleted().Remove(std::exchange(_onPlayed, nullptr));
        _player->Stop();
    }
}

void PopupSound::Release() {
    Stop();
    DisposeAndClear(_player);
}

}  // namespace calverin
