/*
 * Turns requests for sounds into either an entity in the view context or a pooled task handed back
 * to the caller. Setup has to come first, as both paths check for it.
 */
#include "match3/view/sound/gameplay_sound_factory.h"

#include "base/require_enum.h"
#include "match3/model/contexts.h"
#include "match3/view/sound/sound_tasks.h"
#include "presentation/audio/audio_tasks.h"
#include "support/log/log_util.h"

namespace calverin {

void GameplaySoundFactory::Setup(ViewContext& viewContext) {
    // Later calls only swap the context; completion is signalled once, on the first. The context
    // is held by plain pointer and must outlive its use here.
    if (!std::exchange(_viewContext, &viewContext)) {
        SetupComplete();
    }
}

void GameplaySoundFactory::PlaySoundEffect(SoundEffect soundEffect, int runAtSameTimeLimit) {
    RequireNotNone(soundEffect, "soundEffect");
    CheckIsSetupCompleted();
    // Nothing plays in this call: the effect and its limit travel with the new entity.
    _viewContext->CreateEntity().AddPlaySoundEffect({soundEffect, runAtSameTimeLimit});
}

Ref<IGameplaySoundEffect> GameplaySoundFactory::CreateGameplaySoundEffect(SoundEffect soundEffect, int soundEntityId) {
    RequireNotNone(soundEffect, "soundEffect");
    CheckIsSetupCompleted();
    const Ref<GameplayPlaySoundEffectTask> sound = _pool.Get<GameplayPlaySoundEffectTask>();
    // The pooled task is given a newly requested audio task and the entity id on each use.
    sound->Setup(_audioTaskFactory.CreatePlaySoundEffect(soundEffect), soundEntityId);
    return sound;
}

SoundEffect GetComboMatchSoundEffect(ComboType comboType) {
    switch (comboType) {
        case ComboType::Line:
            return SoundEffect::CreateLineCombo;
        case ComboType::Bomb:
            return SoundEffect::CreateBombCombo;
        case ComboType::Rainbow:
            return SoundEffect::CreateRainbowCombo;
        case ComboType::Dynamite:
            return SoundEffect::CreateDynamiteCombo;
        default:
            LogUtil::Warn(Concat("Unexpected combo type: ", comboType), "GameplaySoundEffectHelper");
            // Check for None before passing the result on, as both factory methods above require a
            // real effect.
            return SoundEffect::None;
    }
}

}  // namespace calverin
