// What a touch or a drag means: a booster's target, a combo to set off, a swap, or a selection.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

/// Is offered the first touch of a pass that no system before it has taken.
class TouchSystem : public GroupReactiveSystem<InputEntity> {
protected:
    explicit TouchSystem(const LevelScope& level);

    /// Whether the touch is used up.
    virtual bool Take(Position cell) = 0;

    GameContext& _game;
    StateContext& _state;
    InputContext& _input;

private:
    void DoExecute(const InputEntities& touches) final;
};

/// While a booster is aimed, every touch is either its target or its end.
class EmitBoosterInputSystem final : public TouchSystem {
public:
    explicit EmitBoosterInputSystem(const LevelScope& level);

    void Cleanup() override;

private:
    bool Take(Position cell) override;

    InputGroup _boosterTouches;
};

/// A second tap on a selected line, bomb or dynamite sets it off, and costs a move.
class ComboTouchActivateSystem final : public TouchSystem {
public:
    explicit ComboTouchActivateSystem(const LevelScope& level);

private:
    bool Take(Position cell) override;

    IGameplayHistoryController& _history;
};

class DragSwapInputSystem final : public EntityReactiveSystem<InputEntity> {
public:
    explicit DragSwapInputSystem(const LevelScope& level);

private:
    void React(InputEntity& drag) override;

    GameContext& _game;
    InputContext& _input;
};

/// A tap beside the selected element is a swap; one elsewhere only ends the selection.
class SwapInputSystem final : public TouchSystem {
public:
    explicit SwapInputSystem(const LevelScope& level);

private:
    bool Take(Position cell) override;
};

class SelectionSystem final : public TouchSystem {
public:
    explicit SelectionSystem(const LevelScope& level);

private:
    bool Take(Position cell) override;
};

/// Gives a pair that may be swapped its `SwapIntent`, for the player and the move search alike.
class SwapInputVerifySystem final : public GroupExecuteSystemBase<InputEntity> {
public:
    explicit SwapInputVerifySystem(const LevelScope& level);

private:
    void DoExecute(InputEntity& input) override;
    bool TryAccept(Position from, Position to);

    GameContext& _game;
    StateContext& _state;
    IGameplayHistoryController& _history;
};

/// Sounds the refusal of a swap.
class UnavailableActionSystem final : public EntityReactiveSystem<InputEntity> {
public:
    explicit UnavailableActionSystem(const LevelScope& level);

private:
    void React(InputEntity& input) override;

    ViewContext& _views;
};

/// A selected element that moves or goes is deselected, but not by the trials of the move search.
class ResetByMoveSelectionSystem final : public GroupEventSystem {
public:
    explicit ResetByMoveSelectionSystem(const LevelScope& level);

    void Initialize() override;

private:
    void OnLeft(GameEntity& element, const ecs::Component& component);

    StateContext& _state;
    GameGroup _selected;
};

}  // namespace calverin
