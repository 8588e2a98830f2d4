// The coins of a won level: a fixed sum for the level, and one for each combo set off in the bonus phase.
#pragma once

#include "match3/rules/course/game_state_machine.h"

namespace calverin {

class GoalsCompletedAddCoinsSystem final : public GameStateEnteredSystem {
public:
    explicit GoalsCompletedAddCoinsSystem(const LevelScope& level)
        : GameStateEnteredSystem(level.state, GameState::GoalsCompleted), _level(level) {}

private:
    void OnEntered() override;

    const LevelScope& _level;
};

class CoinCountingSystem final : public ReactiveSystemBase<GameEntity> {
public:
    explicit CoinCountingSystem(const LevelScope& level);

private:
    bool Filter(const GameEntity& entity) const override;
    void DoExecute(const GameEntities& combos) override;

    StateContext& _state;
    const IRewardOptions& _options;
};

}  // namespace calverin
