// Shows the goals before play. Play waits for the window to close, the field only for it to begin moving away.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

class ShowLevelGoalsWindowSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit ShowLevelGoalsWindowSystem(const LevelScope& level);

    void TearDown() override { _waitForReady = nullptr; }

private:
    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& intents) override;
    void OnWindowClosed();

    const LevelScope& _level;
    /// Null unless the window is open and the level still runs.
    AnimationEntity* _waitForReady = nullptr;
};

}  // namespace calverin
