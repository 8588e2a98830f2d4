// A swap is made and judged in one pass; a refused one is put back at once, and only shown going there and back.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

void ExchangePositions(GameEntity& first, GameEntity& second);
bool IsSetOffBySwap(const GameEntity& element, const GameEntity& partner);
/// On the game-data entity, which `GameContext::setTurnComplete` would not use, and would destroy.
void SetTurnComplete(GameContext& game, bool value);

/// Acts once on each pair that has yet to be shown.
class SwapPairSystem : public GroupExecuteSystemBase<GameEntity> {
protected:
    SwapPairSystem(GameContext& game, std::string_view missingTargetWarning);

    virtual void ExecutePair(GameEntity& source, GameEntity& target) = 0;

    GameContext& _game;

private:
    void DoExecute(GameEntity& element) final;

    std::string_view _missingTargetWarning;
};

/// Exchanges each pair and asks for a trial match.
class SwapSystem final : public SwapPairSystem {
public:
    explicit SwapSystem(const LevelScope& level);

private:
    void ExecutePair(GameEntity& source, GameEntity& target) override;
};

/// Keeps the swaps that match or set a combo off, and puts the others back.
class SwapVerifySystem final : public SwapPairSystem {
public:
    explicit SwapVerifySystem(const LevelScope& level);

private:
    void ExecutePair(GameEntity& source, GameEntity& target) override;
    static bool HasEffect(const GameEntity& element, const GameEntity& partner);
    bool PassesFilter(const GameEntity& source, const GameEntity& target) const;

    StateContext& _state;
};

/// The exchange, the trial match and the verdict.
class SwapFeature final : public Feature {
public:
    explicit SwapFeature(const SystemSource& systems);
};

/// Ends a judged swap when no animation holds it, and asks for the real match. That includes a swap that was never
/// shown, because one of its elements was destroyed in the pass that made it.
class DemandMatchAfterSwapSystem final : public GroupExecuteSystemBase<GameEntity> {
public:
    explicit DemandMatchAfterSwapSystem(const LevelScope& level);

private:
    void DoExecute(GameEntity& element) override;
};

/// Fires the trigger at every successful swap, those of the move search included.
class SwapNotifySystem final : public GroupEventSystem {
public:
    explicit SwapNotifySystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnSwapped(GameEntity& element, const ecs::Component&);

    GameGroup _swapped;
    Action _trigger;
};

}  // namespace calverin
