// Reports the end of the level, once, and passes the answer on to the level-complete window.
#pragma once

#include "match3/rules/base/finish_callbacks.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

class FinishGameSystem final : public SystemBase, public IFinishGameHandler {
public:
    explicit FinishGameSystem(const LevelScope& level);

    void Execute() override;
    void TearDown() override { _isLevelOver = true; }

    /// The answer to a failed level is ignored.
    void Finished(const std::vector<Ref<IPrize>>& prizeList, Ref<ILeaveGameDelegate> leaveGameDelegate,
                  Action consumePrize) override;

private:
    FinishGameReason reason() const;

    GameContext& _game;
    StateContext& _state;
    ViewContext& _view;
    IGameplayFinisher& _finisher;
    /// A late answer must not reach the next attempt, which uses the same contexts.
    bool _isLevelOver = false;
};

}  // namespace calverin
