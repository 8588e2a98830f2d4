// The board's sounds are requests in the view context, so that they pause and stop with the level.
#pragma once

#include "core/feature/factory.h"
#include "match3/model/board_types.h"
#include "match3/model/entities_fwd.h"
#include "resources/sound_effect.h"

namespace calverin {

class IAudioTaskFactory;
class IAutoPoolablePool;
class IGameplaySoundEffect;

class IGameplaySoundFactory : public virtual IDisposable {
public:
    /// Once for each level.
    virtual void Setup(ViewContext& viewContext) = 0;

    /// At most `runAtSameTimeLimit` requests for one effect start in a pass; 0 is no limit.
    virtual void PlaySoundEffect(SoundEffect soundEffect, int runAtSameTimeLimit = 0) = 0;
    /// The task that plays one request.
    virtual Ref<IGameplaySoundEffect> CreateGameplaySoundEffect(SoundEffect soundEffect, int soundEntityId) = 0;
};

class GameplaySoundFactory final : public Factory, public IGameplaySoundFactory {
public:
    using Inject = Deps<IAudioTaskFactory, IAutoPoolablePool>;
    GameplaySoundFactory(IAudioTaskFactory& audioTaskFactory, IAutoPoolablePool& pool)
        : _audioTaskFactory(audioTaskFactory), _pool(pool) {}

    void Setup(ViewContext& viewContext) override;
    void PlaySoundEffect(SoundEffect soundEffect, int runAtSameTimeLimit = 0) override;
    Ref<IGameplaySoundEffect> CreateGameplaySoundEffect(SoundEffect soundEffect, int soundEntityId) override;

private:
    IAudioTaskFactory& _audioTaskFactory;
    IAutoPoolablePool& _pool;
    ViewContext* _viewContext = nullptr;
};

/// The sound of a combo's creation; `None`, with a warning, for what is no combo.
SoundEffect GetComboMatchSoundEffect(ComboType comboType);

}  // namespace calverin
