// What each kind of combo strikes when it goes off. The shape is decided at once; the hits wait for the views.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/combo/strike.h"

namespace calverin {

/// A hit sets off a line, a bomb or a dynamite, but not a rainbow.
class ComboHitSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit ComboHitSystem(const LevelScope& level);

private:
    void React(GameEntity& combo) override;

    StateContext& _state;
};

/// Strikes a row or a column, each way up to the first button.
class LineComboActivationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit LineComboActivationSystem(const LevelScope& level);

private:
    void React(GameEntity& combo) override;
    void Fire(int comboId, Position origin, Position step);

    GameContext& _game;
    StateContext& _state;
};

/// Strikes the crystals of the colour that the rainbow was swapped with, or else of the most frequent one.
class ColorExplosionActivationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit ColorExplosionActivationSystem(const LevelScope& level);

private:
    void React(GameEntity& rainbow) override;

    StateContext& _state;
    ColoredElements _colored;
};

/// Requests the radial hit of a bomb or a dynamite.
class RadialExplosionSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit RadialExplosionSystem(const LevelScope& level);

private:
    void React(GameEntity& combo) override;

    StateContext& _state;
};

/// Strikes a rough circle.
class RadialHitSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit RadialHitSystem(const LevelScope& level);

private:
    void React(StateEntity& request) override;

    GameContext& _game;
    StateContext& _state;
};

/// Fires the trigger whenever a combo goes off.
class ComboActivateNotifySystem final : public GroupEventSystem {
public:
    explicit ComboActivateNotifySystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnGoneOff();

    GameGroup _goneOff;
    Action _trigger;
};

}  // namespace calverin
