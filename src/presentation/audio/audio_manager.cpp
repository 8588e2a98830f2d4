/*
 * Keeps the registered players, one place for music and a list for sounds, and passes changes of
 * volume and mute on to them. A setter stores its value before it tells the players, because they
 * read it back through the manager's getters. A player's disposal leads back to
 * `UnregisterPlayer`, so loops that notify or dispose of players walk a copy.
 */
#include "presentation/audio/audio_manager.h"

#include <algorithm>

#include "core/log.h"
#include "platform/audio/audio_source.h"

namespace calverin {

Ref<SceneObject> EngineAudioManager::soundsContainer() {
    if (!_soundsContainer) {
        _soundsContainer = object().CreateChild("Audio");
    }
    return _soundsContainer;
}

bool EngineAudioManager::isPlayingSounds() const {
    return std::any_of(_sounds.begin(), _sounds.end(), [](const auto& sound) { return sound->isPlaying(); });
}

void EngineAudioManager::RegisterPlayer(Ref<IAudioPlayer> player, std::string_view playerName) {
    const bool isMusic = Require(player, "audioPlayer")->type() == AudioPlayerType::Music;
    // The player reads its name back from this scene object, so a sound registered as "Click"
    // reports "Sound: Click".
    player->GetAudioSource().object().setName(
        Concat(isMusic ? "Music: " : "Sound: ", RequireNotEmpty(playerName, "playerName")));
    if (!isMusic) {
        _sounds.push_back(std::move(player));
        return;
    }
    if (_music) {
        _music->Dispose();
    }
    // Stored only after the old player's disposal, which empties `_music` by way of
    // `UnregisterPlayer` and would otherwise remove the new player.
    _music = std::move(player);
}

void EngineAudioManager::UnregisterPlayer(IAudioPlayer& player) {
    const bool isMusic = player.type() == AudioPlayerType::Music;
    // A sound player that is missing from a list that holds others is let go of silently.
    const bool wasUnregistered = isMusic ? !std::exchange(_music, nullptr) : _sounds.empty();
    if (!isMusic) {
        // The list's emptiness is read before this erase, since taking out the last sound would
        // otherwise look like a missing registration.
        std::erase(_sounds, Self(&player));
    }
    if (wasUnregistered) {
        ULog::Error(Concat(isMusic ? "Attempt to reset registration for unregistered music player with name "
                                   : "Attempt to reset registration for unregistered sound effect player with name ",
                           player.name()));
    }
}

std::vector<Ref<IAudioPlayer>> EngineAudioManager::AllPlayers() const {
    std::vector<Ref<IAudioPlayer>> players = _sounds;
    if (_music) {
        players.insert(players.begin(), _music);
    }
    return players;
}

void EngineAudioManager::Change(bool& mute, bool value) {
    if (std::exchange(mute, value) != value) {
        TellPlayers();
    }
}

void EngineAudioManager::ChangeVolume(float& volume, float value) {
    constexpr float kLeastChange = 0.001f;
    // The unclamped value is compared: with 0.5 stored, 0.5005 is ignored, while 1.5 is stored as
    // 1 and announced.
    if (std::abs(value - volume) > kLeastChange) {
        volume = Clamp01(value);
        TellPlayers();
    }
}

void EngineAudioManager::TellPlayers() const {
    for (const Ref<IAudioPlayer>& player : AllPlayers()) {
        player->ManagerSettingsChanged();
    }
}

void EngineAudioManager::DoManagedDispose() {
    for (const Ref<IAudioPlayer>& player : AllPlayers()) {
        player->Dispose();
    }
}

}  // namespace calverin
