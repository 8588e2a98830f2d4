// The pooled tasks that ask for one of the board's sounds, and that play it.
#pragma once

#include "core/animation.h"
#include "core/poolable.h"
#include "match3/rules/base/game_tasks.h"
#include "presentation/audio/audio_controller.h"

namespace calverin {

class IGameplaySoundFactory;

/// A sound as a step of an animation: it makes the request, and does not wait for it.
class GameplayStartSoundEffectTask final : public Poolable<GameplayTaskBase>, public IAnimation {
public:
    using Inject = Deps<IGameplaySoundFactory>;
    explicit GameplayStartSoundEffectTask(IGameplaySoundFactory& soundFactory) : _soundFactory(soundFactory) {}

    void Setup(SoundEffect soundEffect);

private:
    void DoExecuteIfSetup() override;

    IGameplaySoundFactory& _soundFactory;
    SoundEffect _soundEffect = SoundEffect::None;
};

class IGameplaySoundEffect : public virtual ITask, public virtual IManagedAudio {
public:
    /// The id of the request.
    virtual int entityId() const = 0;
};

class GameplayPlaySoundEffectTask final : public Poolable<GameTaskBase>, public IGameplaySoundEffect {
public:
    void Setup(Ref<IPlaySoundEffect> audioTask, int soundEntityId);

    int entityId() const override { return _entityId; }
    void Pause() override;
    void Resume() override;

private:
    void DoExecuteIfSetup() override;
    void DoManagedDispose() override;

    Ref<IPlaySoundEffect> _audioTask;
    int _entityId = -1;
};

}  // namespace calverin
