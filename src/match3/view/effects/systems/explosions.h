// The systems that show what the rules have blown up. Each holds an element and its hit back until the wave that is
// to destroy it gets there.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

/// Sets the line's two block positions to the outermost of the blocking cells that lie on it.
void SetMinMaxBlockPosition(LineComboFlight& line, const std::vector<Position>& blockPositions);

/// What the systems for combos and for super-combos share.
class ComboDestroyAnimationSystemBase : public EntityReactiveSystem<GameEntity> {
protected:
    struct Victim {
        GameEntity& element;
        StateEntity& hitIntent;

        Position cell() const { return hitIntent.hitIntent().position; }
    };

    using ElementQuery = GameEntity* (*)(const GameContext&, Position);

    ComboDestroyAnimationSystemBase(const LevelScope& level, const ecs::Matcher<GameEntity>& matcher);

    std::vector<Victim> GetVictims(GameEntity& combo, ElementQuery elementAt) const;
    static std::vector<Position> GetBlockPositions(const std::vector<Victim>& victims);
    void Hold(const Victim& victim, AnimationId id, Ref<IAnimation> until);

    void CreateLineComboAnimation(LineComboFlight line, const std::vector<Position>& blockPositions, GameEntity& combo);
    void CreateRainbowAffectedElementAnimations(GameEntity& combo, Position position);
    void StartWaveAfter(Ref<IAnimation> delay, GameEntity& combo, Position position);

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;

private:
    StateGroup _hitIntentGroup;
};

class ComboDestroyAnimationSystem final : public ComboDestroyAnimationSystemBase {
public:
    explicit ComboDestroyAnimationSystem(const LevelScope& level);

private:
    void React(GameEntity& combo) override;
    void LaunchRockets(GameEntity& combo, const Ref<IEventAnimation>& destroy);
};

class SuperComboDestroyAnimationSystem final : public ComboDestroyAnimationSystemBase {
public:
    explicit SuperComboDestroyAnimationSystem(const LevelScope& level);

private:
    void React(GameEntity& superCombo) override;
    std::optional<Position> FindCentre(const GameEntity& superCombo) const;
    void CreateAffectedElementAnimations(GameEntity& superCombo, Position centre, const ExplodeComponent& explode);
    void CreateDestroyAnimation(GameEntity& superCombo, Position centre);
    /// Returns the cells that stop the rockets.
    std::vector<Position> CreateLineAffectedElementAnimations(GameEntity& superCombo, Position centre,
                                                              float verticalDelay);
    void LaunchCross(GameEntity& superCombo, Position centre);
    void LaunchWideCross(GameEntity& superCombo, Position centre, SoundEffect soundEffect);
    void Detonate(GameEntity& superCombo, Position centre, AnimationId animationId, SoundEffect soundEffect);
    Ref<IAnimation> RequestDelay(float seconds);

    StateGroup _explodeGroup;
};

/// Spreads the wave of a bomb, of dynamite, of the powder keg or of a super-combo ring by ring.
class RadialExplosionAnimationSystem final : public ReactiveSystemBase<StateEntity> {
public:
    explicit RadialExplosionAnimationSystem(const LevelScope& level);

    /// Drops the start delays that no wave took in this pass.
    void Cleanup() override;

private:
    struct Wave {
        Position center;
        int radius = 0;
        int sourceId = 0;
    };

    bool Filter(const StateEntity& entity) const override;
    void DoExecute(const StateEntities& explosions) override;
    std::optional<Wave> ReadWave(const StateEntity& explosion) const;
    Ref<IAnimation> TakeStartDelay(int sourceId);
    void Spread(const Wave& wave, std::vector<StateEntity*>& unboundHitIntents);

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    AnimationGroup _radialExplosionParamGroup;
    StateGroup _hitIntentGroup;
};

/// Flares up wherever the hit of a wave has been applied.
class ExplosionWaveDamageEffectSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit ExplosionWaveDamageEffectSystem(const LevelScope& level);

private:
    void React(StateEntity& hit) override;

    AnimationContext& _animations;
    IGameplayAnimationFactory& _animationFactory;
    StateGroup _processedWaveHits;
};

}  // namespace calverin
