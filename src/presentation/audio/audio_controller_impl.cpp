/*
 * Joins requests for music and sounds to a manager of players, a task factory and the resource
 * controller, and builds the players over pooled audio sources. Playback requests become tasks,
 * while the `CreateAudioPlayer` that takes a name makes a player at once over a source from the
 * pool. When that player is disposed, `AudioPlayerWillDispose` brings the source back. `Setup` has
 * to run first, because the collaborators are reached through a check that it did.
 */
#include "presentation/audio/audio_controller_impl.h"

#include "app/settings/local_settings.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_tasks.h"
#include "resources/resource_controller.h"

namespace calverin {
namespace {

constexpr const char* kIdleSourceName = "Empty";

}  // namespace

void AudioController::Setup(const Collaborators& collaborators) {
    // Must come before `ApplySwitches`, whose calls to `with` check that setup is complete.
    SetupComplete();
    _with.emplace(collaborators);
    AddPropertyChangedHandler(Self(&collaborators.settings), Bind<&AudioController::ApplySwitches>(this));
    // Carries over the switches as they stand now, without waiting for a change.
    ApplySwitches();
}

void AudioController::StopSoundtrack(float fadeSeconds) {
    if (const Ref<IAudioPlayer> music = musicPlayer()) {
        music->Stop(fadeSeconds);
    }
}

// `StopSoundtrack` leaves the music player registered, which is what lets it be played again here.
void AudioController::RestartSoundtrackIfExist() {
    if (const Ref<IAudioPlayer> music = musicPlayer()) {
        music->Play();
    }
}

Ref<ITask> AudioController::CreateStartSoundtrack(SoundTrackType type, bool fastFade) {
    return with().taskFactory.CreateStartSoundtrack(type, fastFade);
}

Ref<IPlaySoundEffect> AudioController::CreatePlaySoundEffect(SoundEffect effect) {
    return with().taskFactory.CreatePlaySoundEffect(effect);
}

Ref<ITask> AudioController::CreateAudioPlayer(const Asset& asset, AudioPlayerType type) {
    return with().taskFactory.CreateAudioPlayer(asset, type);
}

void AudioController::ClearSoundEffect(SoundEffect effect) {
    with().resourceController.ClearSoundEffect(effect);
}

void AudioController::ClearSoundTrack() {
    // The exchange empties the list before the first asset is released, so an asset added
    // meanwhile goes into a fresh list and cannot upset the loop.
    for (const Asset& asset : std::exchange(_soundTrackAssets, {})) {
        with().resourceController.ClearSoundTrack(asset);
    }
}

Ref<IAudioPlayer> AudioController::CreateAudioPlayer(std::string_view playerName, AudioPlayerType type) {
    const Collaborators& c = with();
    const auto player = Make<EngineAudioPlayer>(
        EngineAudioPlayer::Collaborators{c.cleanupController, c.audioManager, c.updateManager, c.timeManager, *this},
        TakeSource(), type);
    player->setLooped(type == AudioPlayerType::Music);
    // Registering music disposes of the previous music player. The new one already has its own
    // source by then, so the two never share one.
    c.audioManager.RegisterPlayer(player, playerName);
    return player;
}

// Unregistering comes first: the manager's error message takes the player's name from the source's
// scene object, which is renamed below.
void AudioController::AudioPlayerWillDispose(IAudioPlayer& player) {
    // Past the check of `with`: this controller's own disposal ends the effects that it plays.
    _with->audioManager.UnregisterPlayer(player);
    AudioSource& source = player.GetAudioSource();
    source.object().setName(kIdleSourceName);
    source.object().SetActive(false);
    _soundsPool.push_back(Self(&source));
}

const AudioController::Collaborators& AudioController::with() const {
    CheckIsSetupCompleted();
    return *_with;
}

void AudioController::ApplySwitches() {
    with().audioManager.setMusicMuted(!with().settings.isMusicEnabled());
    with().audioManager.setSoundsMuted(!with().settings.isSoundEnabled());
}

// A pooled source keeps the settings of its last player. The new player's constructor replaces
// mute and volume, and `CreateAudioPlayer` sets the loop.
Ref<AudioSource> AudioController::TakeSource() {
    if (_soundsPool.empty()) {
        return with().audioManager.soundsContainer()->CreateChild(kIdleSourceName)->AddComponent<AudioSource>();
    }
    const Ref<AudioSource> source = _soundsPool.back();
    _soundsPool.pop_back();
    source->object().SetActive(true);
    return source;
}

void AudioController::DoManagedDispose() {
    // `ClearSoundTrack` may need the collaborators, which do not exist if `Setup` never ran.
    if (isSetupCompleted()) {
        ClearSoundTrack();
    }
    for (const Ref<AudioSource>& source : std::exchange(_soundsPool, {})) {
        source->object().Destroy();
    }
}

}  // namespace calverin
