// A swap sets off the combo that it moves; two combos swapped merge into a super-combo.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/combo/strike.h"

namespace calverin {

/// Acts in the pass of the swap; the locks hold the effect back until the swap has been shown.
class ComboSwapActivateSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit ComboSwapActivateSystem(const LevelScope& level);

private:
    void DoExecute(GameEntity& source) override;
    void SetOff(GameEntity& element, const GameEntity& partner);

    GameContext& _game;
    EntityFactory& _entityFactory;
};

/// Collects both combos once their merging has been shown.
class SuperComboActivateSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit SuperComboActivateSystem(const LevelScope& level);

private:
    void DoExecute(GameEntity& superCombo) override;

    GameContext& _game;
};

/// Requests the explosion, or the replacement of one colour by the rainbow's partner.
class SuperComboApplySystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit SuperComboApplySystem(const LevelScope& level);

private:
    void DoExecute(GameEntity& superCombo) override;
    void RequestExplosion(GameEntity& superCombo, ExplodeComponent explosion);
    void ReplaceCrystals(GameEntity& superCombo);
    ComboType PartnerOfRainbow(SuperComboComponent pair) const;

    GameContext& _game;
    StateContext& _state;
    ColoredElements _colored;
};

/// Merged combos give twice their lightning.
class SuperComboSetupLightningSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit SuperComboSetupLightningSystem(const LevelScope& level);

private:
    void React(GameEntity& superCombo) override;

    GameContext& _game;
};

}  // namespace calverin
