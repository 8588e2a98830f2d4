// The players that exist, one for music and any number for sounds, and the volumes and mutes over them all.
#pragma once

#include <vector>

#include "app/engine/entity_behaviour.h"
#include "presentation/audio/audio_player.h"

namespace calverin {

// The maker of players, which also gets their audio sources back.
class IAudioPlayerFactory : public virtual Object {
public:
    /// Registered with the manager, until it is disposed.
    virtual Ref<IAudioPlayer> CreateAudioPlayer(std::string_view playerName, AudioPlayerType type) = 0;
    // Called by a player during its disposal, while it still has its source.
    virtual void AudioPlayerWillDispose(IAudioPlayer& player) = 0;
};

class IAudioManager : public virtual IDisposableEntityBehaviour {
public:
    /// The parent of the players' scene objects.
    virtual Ref<SceneObject> soundsContainer() = 0;

    // A paused music player counts as playing.
    virtual bool isPlayingMusic() const = 0;
    virtual bool isPlayingSounds() const = 0;
    // Empty when there is no music. The reference is to the manager's own slot, which changes with
    // the next registration, so copy it to hold on to the player.
    virtual const Ref<IAudioPlayer>& currentMusicPlayer() const = 0;

    virtual bool isMusicMuted() const = 0;
    virtual void setMusicMuted(bool muted) = 0;
    virtual bool isSoundsMuted() const = 0;
    virtual void setSoundsMuted(bool muted) = 0;
    virtual float musicVolume() const = 0;
    // Limited to the range from 0 to 1; a change of 0.001 or less is ignored.
    virtual void setMusicVolume(float volume) = 0;
    virtual float soundsVolume() const = 0;
    virtual void setSoundsVolume(float volume) = 0;

    /// A music player takes the place of the one before, which is disposed.
    virtual void RegisterPlayer(Ref<IAudioPlayer> player, std::string_view playerName) = 0;
    // Lets go of the player without disposing of it.
    virtual void UnregisterPlayer(IAudioPlayer& player) = 0;
};

// Shares ownership of the registered players and disposes of them with itself.
class EngineAudioManager final : public DisposableEntityBehaviour, public IAudioManager {
public:
    Ref<SceneObject> soundsContainer() override;

    bool isPlayingMusic() const override { return _music && _music->isPlaying(); }
    bool isPlayingSounds() const override;
    const Ref<IAudioPlayer>& currentMusicPlayer() const override { return _music; }

    bool isMusicMuted() const override { return _isMusicMuted; }
    void setMusicMuted(bool muted) override { Change(_isMusicMuted, muted); }
    bool isSoundsMuted() const override { return _isSoundsMuted; }
    void setSoundsMuted(bool muted) override { Change(_isSoundsMuted, muted); }
    float musicVolume() const override { return _musicVolume; }
    void setMusicVolume(float volume) override { ChangeVolume(_musicVolume, volume); }
    float soundsVolume() const override { return _soundsVolume; }
    void setSoundsVolume(float volume) override { ChangeVolume(_soundsVolume, volume); }

    void RegisterPlayer(Ref<IAudioPlayer> player, std::string_view playerName) override;
    void UnregisterPlayer(IAudioPlayer& player) override;

private:
    std::vector<Ref<IAudioPlayer>> AllPlayers() const;
    // `mute` is one of the two flags below and is changed in place; players are told only if its
    // value differs.
    void Change(bool& mute, bool value);
    // Works in the same way on one of the two volumes, with a threshold in place of exact
    // comparison.
    void ChangeVolume(float& volume, float value);
    // Makes the registered players work out their mute and volume again.
    void TellPlayers() const;
    void DoManagedDispose() override;

    Ref<SceneObject> _soundsContainer;
    // Keeps the music player alive even if nobody else holds a reference to it.
    Ref<IAudioPlayer> _music;
    std::vector<Ref<IAudioPlayer>> _sounds;
    // A factor on top of the player's own volume: 0.5 here and 0.8 on the player give 0.4 when no
    // fade is running.
    float _musicVolume = 1;
    float _soundsVolume = 1;
    // Kept apart from the volume, which therefore survives muting unchanged.
    bool _isMusicMuted = false;
    bool _isSoundsMuted = false;
};

}  // namespace calverin
