// Moves outside gravity: an element gets its new cell at once, and its view follows.
#pragma once

#include "base/math.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// The part of the board's animation factory that shows such a move. The points are in the world.
class IChangePositionAnimationFactory : public virtual Object {
public:
    virtual Ref<IAnimation> CreateDefaultChangePosition(Ref<SceneObject> element, Vec3 source, Vec3 target) = 0;
    virtual Ref<IAnimation> CreateDefaultChangePositionByEdge(Ref<SceneObject> element, Vec3 source, Vec3 target,
                                                              Vec3 fadeOutPosition, Vec3 fadeInPosition) = 0;
};

/// Asks for the scene only to move an element that has a view.
class ChangePositionSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit ChangePositionSystem(const LevelScope& level);

private:
    void React(GameEntity& element) override;
    Ref<IAnimation> Animate(const Ref<SceneObject>& view, Position from, ChangePositionIntentComponent move) const;

    GameContext& _game;
    ViewContext& _views;
    AnimationContext& _animations;
    const LevelScope& _level;
};

}  // namespace calverin
