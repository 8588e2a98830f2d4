/*
 * Carries out audio work as tasks that can wait for a clip to load. `CreateAudioPlayerTask` gets
 * the clip and a player for it; the other two have such a player made by a child task and then
 * start it. A soundtrack task succeeds as soon as its music has been started, whereas an effect's
 * task lasts until the sound has run out and then disposes of the player. Each task needs its
 * `Setup` before it is executed.
 */
#include "presentation/audio/audio_tasks.h"

#include "core/feature/task_base.h"
#include "localization/lang.h"
#include "platform/audio/audio_clip.h"
#include "presentation/audio/audio_manager.h"
#include "resources/asset.h"
#include "resources/resource_controller.h"

namespace calverin {
namespace {

using AudioTask = DomainTask<AudioErrorCode, LogSection::Audio>;

// Results in a player that has its clip but that this task does not start.
class CreateAudioPlayerTask final : public AudioTask {
public:
    using Inject = Deps<IAudioManager, IResourceController, IAudioPlayerFactory>;
    CreateAudioPlayerTask(IAudioManager& manager, IResourceController& resources, IAudioPlayerFactory& players)
        : _manager(manager), _resources(resources), _players(players) {}

    void Setup(const Asset& asset, AudioPlayerType type) {
        // The resource may still be without data here; loading waits until the task is executed.
        _resource = _resources.GetResource<AudioClip>(asset);
        _type = type;
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        // With the clip already in memory the task succeeds at once, without a child task.
        if (_resource->data()) {
            return SucceedWithPlayer();
        }
        Trace("Loading ", _resource->asset());
        ExecuteChildTask(_resources.CreateLoadResource(_resource), Bind<&CreateAudioPlayerTask::OnLoaded>(this));
    }

    void OnLoaded(const TaskResult& result) {
        // A result that comes when this task is no longer working is dropped, so that it cannot
        // complete the task again.
        if (!isWorkingPhase()) {
            return;
        }
        if (result.error()) {
            // The child's error is passed on as it is, without an audio error code of this task.
            CompleteByChild(result);
        } else if (!_resource->data()) {
            // A load can report no error and still leave no data; this keeps a player from being
            // given an empty clip.
            FailWith(AudioErrorCode::LOAD_AUDIO_CLIP_FAILED, "Audio clip was not loaded",
                     Lang::audioErrorLoadAudioClipFailedMsg);
        } else {
            Trace("Loaded ", _resource->asset());
            SucceedWithPlayer();
        }
    }

    void SucceedWithPlayer() {
        const std::string name(_resource->asset().name());
        // Music reuses the current player so that its clip can change with a fade. Registering a
        // new player would dispose of the old one and cut its music off.
        Ref<IAudioPlayer> player = _type == AudioPlayerType::Music ? _manager.currentMusicPlayer() : nullptr;
        if (player) {
            Trace("Get current music player for ", _resource->asset());
        } else {
            try {
                player = _players.CreateAudioPlayer(name, _type);
            } catch (const Exception&) {
                return FailWithException(AudioErrorCode::CREATE_AUDIO_PLAYER_FAILED,
                                         Concat("Player for music with name ", name, " can't be playing"),
                                         Lang::audioErrorStartPlayingMusicFailedMsg);
            }
        }
        // On a playing player that was started with a fade, this begins the fade to the new clip;
        // otherwise the clip changes immediately.
        player->setAudioClip(_resource->data());
        // Parent tasks read the result back as `Ref<IAudioPlayer>`, so the type passed here has to
        // match.
        Succeed(player);
    }

    IAudioManager& _manager;
    IResourceController& _resources;
    IAudioPlayerFactory& _players;
    Ref<IResource<AudioClip>> _resource;
    AudioPlayerType _type = AudioPlayerType::Sound;
};

// Starts looped music for a part of the game and does not wait for it to end.
class StartSoundtrackTask final : public AudioTask {
public:
    using Inject = Deps<IAudioController, IResourceController>;
    StartSoundtrackTask(IAudioController& audio, IResourceController& resources)
        : _audio(audio), _resources(resources) {}

    // `locations` may be null and is not owned; it is asked for the location when the task is
    // executed.
    void Setup(SoundTrackType type, bool fastFade, const ILocationIdProvider* locations) {
        _type = type;
        _fadeSeconds = fastFade ? FAST_FADE_SECONDS : SLOW_FADE_SECONDS;
        _locations = locations;
        SetupComplete();
    }

private:
    static constexpr int SOUNDTRACK_ID = 1;
    static constexpr float SLOW_FADE_SECONDS = 2;
    static constexpr float FAST_FADE_SECONDS = 1;

    void DoExecuteIfSetup() override {
        _track = ChooseTrack();
        // Having nothing to start counts as success, both for an unexpected type, which has been
        // logged, and for a track that is already playing.
        if (!_track || IsPlaying(*_track)) {
            return Succeed();
        }
        ExecuteChildTask(_audio.CreateAudioPlayer(*_track, AudioPlayerType::Music),
                         Bind<&StartSoundtrackTask::OnPlayerCreated>(this));
    }

    std::optional<Asset> ChooseTrack() const {
        switch (_type) {
            case SoundTrackType::LaunchScreen:
                return Asset::LocationSoundTrack(SOUNDTRACK_ID);
            case SoundTrackType::Location:
                // Without a provider of locations the id is -1.
                return Asset::LocationSoundTrack(SOUNDTRACK_ID, _locations ? _locations->GetCurrentLocationId() : -1);
            case SoundTrackType::Gameplay:
                return Asset::GameplaySoundTrack(SOUNDTRACK_ID);
            default:
                LogError(Concat("Unexpected sound track type: ", _type));
                return std::nullopt;
        }
    }

    bool IsPlaying(const Asset& track) const {
        // The player can be used without a null check because music is playing only if there is a
        // player. Its clip is the latest one requested, so a track that is still waiting for the
        // old one to fade out also counts as playing.
        return _audio.isPlayingMusic() &&
               _audio.musicPlayer()->audioClip() == _resources.GetResource<AudioClip>(track)->data();
    }

    void OnPlayerCreated(const TaskResult& result) {
        if (!CheckResultOrFail(result, AudioErrorCode::CREATE_AUDIO_PLAYER_FAILED,
                               Concat("Start playing location soundtrack failed. Asset: ", *_track),
                               Lang::audioErrorStartPlayingMusicFailedMsg)) {
            return;
        }
        // Recorded so that `ClearSoundTrack` can release the asset later; a track that failed to
        // get a player is not listed.
        _audio.AddSoundTrackAsset(*_track);
        Trace("Play soundtrack: ", *_track);
        const auto player = result.data().As<Ref<IAudioPlayer>>();
        // A reused player may have had its loop switched off, so it is set again here.
        player->setLooped(true);
        // Does nothing on a reused player that still plays: its change of clip is already under
        // way, with the fade length of its earlier `Play`. `_fadeSeconds` therefore counts when
        // the music starts from a stop.
        player->Play(_fadeSeconds);
        Succeed();
    }

    IAudioController& _audio;
    IResourceController& _resources;
    const ILocationIdProvider* _locations = nullptr;
    SoundTrackType _type = SoundTrackType::None;
    float _fadeSeconds = 0;
    std::optional<Asset> _track;
};

// Its objects are reused through a pool, so a finished task must not keep its player.
class PlaySoundEffectTask final : public Poolable<AudioTask>, public IPlaySoundEffect {
public:
    using Inject = Deps<IAudioController>;
    explicit PlaySoundEffectTask(IAudioController& audio) : _audio(audio) {}

    void Setup(SoundEffect effect) {
        _effect = effect;
        SetupComplete();
    }

    void Pause() override {
        // There is no player while the clip is loading or after completion, and the call then has
        // no effect.
        if (_player) {
            _player->Pause();
        }
    }

    void Resume() override {
        if (_player) {
            _player->Resume();
        }
    }

private:
    void DoExecuteIfSetup() override {
        ExecuteChildTask(_audio.CreateAudioPlayer(Asset::SoundEffect(_effect), AudioPlayerType::Sound),
                         Bind<&PlaySoundEffectTask::OnPlayerCreated>(this));
    }

    void OnPlayerCreated(const TaskResult& result) {
        if (CheckResultOrFail(result, AudioErrorCode::CREATE_AUDIO_PLAYER_FAILED,
                              Concat("Play sound effect (asset <", _effect, ">) failed"),
                              Lang::audioErrorPlaySoundEffectFailedMsg)) {
            _player = result.data().As<Ref<IAudioPlayer>>();
            // The task stays open until the clip runs out. Success then leads to `OnComplete`,
            // which disposes of the player while its own `Update` is still raising the event.
            _player->playingCompleted().Add(Bind(this, [this] { Succeed(); }));
            _player->Play();
        }
    }

    void OnComplete() override {
        // Runs on failure too, when there may be no player. The field is emptied before the
        // disposal, so a `Pause` or `Resume` that comes during it finds nothing to act on.
        if (const Ref<IAudioPlayer> player = std::exchange(_player, nullptr)) {
            player->Dispose();
        }
        AudioTask::OnComplete();
    }

    IAudioController& _audio;
    SoundEffect _effect = SoundEffect::None;
    Ref<IAudioPlayer> _player;
};

}  // namespace

AudioTaskFactory::AudioTaskFactory(IDependencyInjection& dependencyInjection, IAutoPoolablePool& pool)
    : FactoryByDependencyInjection(dependencyInjection), _dependencyInjection(dependencyInjection), _pool(pool) {}

Ref<ITask> AudioTaskFactory::CreateStartSoundtrack(SoundTrackType type, bool fastFade) {
    IDependencyContrainer& container = _dependencyInjection.main();
    // The provider is optional and is looked up for each new task, so a binding that appears or
    // goes away between soundtracks is taken into account.
    const bool hasLocations = container.ContainsBindingFor<ILocationIdProvider>();
    return Create<StartSoundtrackTask>(type, fastFade,
                                       hasLocations ? &container.Shared<ILocationIdProvider>() : nullptr);
}

Ref<IPlaySoundEffect> AudioTaskFactory::CreatePlaySoundEffect(SoundEffect effect) {
    const auto task = _pool.Get<PlaySoundEffectTask>();
    // Gives a task that may have been used before its new effect, before the caller can execute
    // it.
    task->Setup(effect);
    return task;
}

Ref<ITask> AudioTaskFactory::CreateAudioPlayer(const Asset& audioAsset, AudioPlayerType type) {
    return Create<CreateAudioPlayerTask>(audioAsset, type);
}

// The task's class is local to its source file, so code elsewhere cannot name it and gets it for
// the pool from here.
PooledClass AudioTaskFactory::PlaySoundEffectClass() {
    return PooledClass::Of<PlaySoundEffectTask>();
}

}  // namespace calverin
