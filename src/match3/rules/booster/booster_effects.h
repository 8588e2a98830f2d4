// What the boosters do to the board.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/locks/lock_system.h"

namespace calverin {

/// Holds `ApplyBoosterLocked` on a target while the booster's swing is shown.
class ApplyBoosterLockSystem final : public LockSystem<AnimationEntity> {
public:
    explicit ApplyBoosterLockSystem(const LevelScope& level);

private:
    void SetLocked(AnimationEntity& animation, const ecs::Component& component, bool value) override;

    GameContext& _game;
};

/// Strikes when the swing is over. It remembers the chosen cell, since the target may be gone by then.
class BoosterStrikeSystem : public GroupEventSystem {
public:
    void Initialize() override;
    void Execute() override;

protected:
    BoosterStrikeSystem(GameContext& game, GameMatcher targetFlag);

    /// `origin` stands on the cell to strike.
    virtual void Strike(GameEntity& origin) = 0;

    GameContext& _game;

private:
    void OnAimed(GameEntity& target, const ecs::Component&);

    GameMatcher _targetFlag;
    GameEntity* _target = nullptr;
    Position _cell;
};

class ApplyBoosterHammerSystem final : public BoosterStrikeSystem {
public:
    explicit ApplyBoosterHammerSystem(const LevelScope& level);

private:
    void Strike(GameEntity& origin) override;
};

class ExplosiveActivationSystem final : public BoosterStrikeSystem {
public:
    explicit ExplosiveActivationSystem(const LevelScope& level);

private:
    void Strike(GameEntity& origin) override;

    StateContext& _state;
};

/// Applies the boosters chosen before the level, one a pass, and then lets play begin.
class PassiveBoosterApplySystem final : public SystemBase {
public:
    explicit PassiveBoosterApplySystem(const LevelScope& level);

    void Execute() override;

private:
    void RequestCombos(ComboType type, int count);

    StateContext& _state;
};

}  // namespace calverin
