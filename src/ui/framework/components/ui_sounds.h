// How the UI plays sound effects: one player at its root, which the controls find above themselves.
#pragma once

#include "app/engine/entity_behaviour.h"
#include "resources/sound_effect.h"

namespace calverin {

class IAudioController;

class IUISounds : public virtual Object {
public:
    virtual void Play(SoundEffect effect) = 0;
};

class UISounds final : public DisposableEntityBehaviour, public IUISounds {
public:
    void SetAudioController(IAudioController& audioController) { _audioController = &audioController; }
    void Play(SoundEffect effect) override;

private:
    void DoManagedDispose() override { _audioController = nullptr; }

    IAudioController* _audioController = nullptr;
};

/// A control's way to the player at or above it. It searches until it has found one, and logs each sound that it lacks
/// one for.
class UISoundLookup {
public:
    void Play(const Behaviour& control, SoundEffect effect);

private:
    Weak<IUISounds> _sounds;
};

}  // namespace calverin
