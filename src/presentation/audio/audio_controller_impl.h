// The audio controller: it follows the player's switches, and makes players over audio sources that it reuses.
#pragma once

#include "presentation/audio/audio_controller.h"
#include "presentation/audio/audio_manager.h"
#include "resources/asset.h"

namespace calverin {

class IAudioTaskFactory;
class ILocalSettings;
class IResourceController;

// One object in two roles: as `IAudioController` it hands out and runs tasks, and as
// `IAudioPlayerFactory` it makes players and takes back their sources.
class AudioController final : public Controller, public IAudioController, public IAudioPlayerFactory {
public:
    // Holds references without ownership, so the collaborators must outlive their use by the
    // controller.
    struct Collaborators {
        ILocalSettings& settings;
        IResourceController& resourceController;
        ICleanupController& cleanupController;
        IAudioManager& audioManager;
        IUpdateManager& updateManager;
        ITimeManager& timeManager;
        IAudioTaskFactory& taskFactory;
    };

    void Setup(const Collaborators& collaborators);

    bool isPlayingMusic() const override { return with().audioManager.isPlayingMusic(); }
    // Empty when no music player is registered. The caller gets its own reference, which stays
    // valid if the manager lets go of the player.
    Ref<IAudioPlayer> musicPlayer() const override { return with().audioManager.currentMusicPlayer(); }

    // The `false` asks for the slow fade, which `StartSoundtrackTask` sets to two seconds.
    void StartSoundtrack(SoundTrackType type) override { ExecuteTask(CreateStartSoundtrack(type, false)); }
    void PlaySoundEffect(SoundEffect effect) override { ExecuteTask(CreatePlaySoundEffect(effect)); }
    void StopSoundtrack(float fadeSeconds) override;
    void RestartSoundtrackIfExist() override;

    Ref<ITask> CreateStartSoundtrack(SoundTrackType type, bool fastFade) override;
    Ref<IPlaySoundEffect> CreatePlaySoundEffect(SoundEffect effect) override;
    Ref<ITask> CreateAudioPlayer(const Asset& asset, AudioPlayerType type) override;

    void ClearSoundEffect(SoundEffect effect) override;
    void ClearSoundTrack() override;
    // Keeps duplicates: a track added twice is also released twice by `ClearSoundTrack`.
    void AddSoundTrackAsset(const Asset& asset) override { _soundTrackAssets.push_back(asset); }

    // Returns a registered player without a clip, unlike the overload that takes an asset, whose
    // task also loads the clip and puts it on.
    Ref<IAudioPlayer> CreateAudioPlayer(std::string_view playerName, AudioPlayerType type) override;
    void AudioPlayerWillDispose(IAudioPlayer& player) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Audio; }

    const Collaborators& with() const;
    void ApplySwitches();
    Ref<AudioSource> TakeSource();
    void DoManagedDispose() override;

    // Empty until `Setup`.
    std::optional<Collaborators> _with;
    // Holds idle, inactive sources; one that is lent to a player is not in here.
    std::vector<Ref<AudioSource>> _soundsPool;
    std::vector<Asset> _soundTrackAssets;
};

}  // namespace calverin
