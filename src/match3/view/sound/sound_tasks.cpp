/*
 * Splits a sound into asking and playing: one task hands the effect to the factory and succeeds at
 * once, the other runs the audio task of a single request and passes pause and resume on to it.
 * Each is set up before it executes.
 */
#include "match3/view/sound/sound_tasks.h"

#include "base/require_enum.h"
#include "localization/lang.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "presentation/audio/audio_tasks.h"

namespace calverin {

void GameplayStartSoundEffectTask::Setup(SoundEffect soundEffect) {
    _soundEffect = RequireNotNone(soundEffect, "SoundEffect");
    SetupComplete();
}

void GameplayStartSoundEffectTask::DoExecuteIfSetup() {
    _soundFactory.PlaySoundEffect(_soundEffect);
    Succeed();
}

void GameplayPlaySoundEffectTask::Setup(Ref<IPlaySoundEffect> audioTask, int soundEntityId) {
    Require(audioTask, "audioTask");
    // Zero is a valid id; -1 marks a task that has no request.
    if (soundEntityId < 0) {
        throw ArgumentOutOfRangeException("soundEntityId");
    }
    _audioTask = std::move(audioTask);
    _entityId = soundEntityId;
    SetupComplete();
}

void GameplayPlaySoundEffectTask::Pause() {
    // Outside execution the call is ignored, so the pause system need not know how far a sound has
    // got.
    if (isExecuting()) {
        _audioTask->Pause();
    }
}

void GameplayPlaySoundEffectTask::Resume() {
    if (isExecuting()) {
        _audioTask->Resume();
    }
}

void GameplayPlaySoundEffectTask::DoExecuteIfSetup() {
    ExecuteChildTaskAndComplete(_audioTask, AudioErrorCode::PLAY_SOUND_EFFECT_FAILED, "Failed to play sound effect",
                                Lang::audioErrorPlaySoundEffectFailedMsg, {}, AudioErrorCode::kDomain);
}

void GameplayPlaySoundEffectTask::DoManagedDispose() {
    // A pooled task must not hold on to the audio of its last request.
    _audioTask = nullptr;
    _entityId = -1;
}

}  // namespace calverin
