// The systems that show moves and bonuses passing between the board and its panels. The rules wait for their locks.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

class GameTemplateProvider;

/// Sends a lightning to the bonus panel from each collected element that gives some.
class AccumulativeBonusAccumulateAnimationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit AccumulativeBonusAccumulateAnimationSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

/// Sends each unspent move as a comet to the element that it turns into a combo, one after another.
class BonusMovesAnimationSystem final : public GroupReactiveSystem<GameEntity> {
public:
    explicit BonusMovesAnimationSystem(const LevelScope& level);

private:
    void DoExecute(const GameEntities& targets) override;
    /// Empty without a curve template.
    Ref<IBezierCurve> CreatePath(const Vec3& from, const Vec3& to) const;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    GameTemplateProvider& _templateProvider;
    Ref<IUIGamePanel> _gamePanel;
};

/// Grows the combo that a comet has left.
class BonusMovesAppearAnimationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit BonusMovesAppearAnimationSystem(const LevelScope& level);

private:
    void React(GameEntity& combo) override;

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
};

/// Shows added moves before the rules count them.
class AddMovesAnimationSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit AddMovesAnimationSystem(const LevelScope& level);

private:
    void React(StateEntity& grant) override;
    void RequestFlight(StateEntity& grant, const AnimationWithLock& flight);

    const LevelScope& _level;
    IGameplayAnimationFactory& _animationFactory;
    Ref<IUIGamePanel> _gamePanel;
};

}  // namespace calverin
