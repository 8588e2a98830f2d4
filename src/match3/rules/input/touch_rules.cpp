/*
 * Pointer input becomes swaps, booster targets, combo activations or selections here. The touch
 * systems share one step: it offers a touch to Take, destroys it if taken, and otherwise leaves it
 * for another system. Taps and drags that mean a swap both become a SwapInput entity, which the
 * verify step turns into a pair of SwapIntent components or a refusal that is heard. The selected
 * element is the state these steps share, so the order in which they read and clear it matters.
 */
#include "match3/rules/input/touch_rules.h"

#include <algorithm>

#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/gameplay_history_controller.h"
#include "match3/rules/booster/booster_choice.h"
#include "match3/rules/swap/swap.h"

namespace calverin {

TouchSystem::TouchSystem(const LevelScope& level)
    : GroupReactiveSystem(level.input, AllOf(InputMatcher::Touch).NoneOf(InputMatcher::Destroyed)),
      _game(level.game),
      _state(level.state),
      _input(level.input) {}

// Reads touches[0] alone, so the list must not be empty. A refusal leaves the entity as it was,
// which lets a later system try the same cell.
void TouchSystem::DoExecute(const InputEntities& touches) {
    if (InputEntity& touch = touches[0]; Take(touch.touch().position)) {
        touch.RemoveTouch();
        touch.setDestroyed(true);
    }
}

EmitBoosterInputSystem::EmitBoosterInputSystem(const LevelScope& level)
    : TouchSystem(level), _boosterTouches(_input.GetGroup(InputMatcher::BoosterTouch)) {}

void EmitBoosterInputSystem::Cleanup() {
    MarkDestroyed(_boosterTouches);
}

bool EmitBoosterInputSystem::Take(Position cell) {
    if (!IsAimingBooster(_state)) {
        return false;
    }
    // A valid and an invalid target both use up the touch, but only a valid one marks the booster
    // as used.
    if (IsActiveBoosterValidTarget(GetHittableElementAtPos(_game, cell))) {
        _input.CreateEntity().AddBoosterTouch(cell);
        _state.gameStateEntity()->activeBoosterInPlace().isUsed = true;
    } else {
        _input.CreateEntity().setInvalidBoosterTargetTouch(true);
    }
    return true;
}

ComboTouchActivateSystem::ComboTouchActivateSystem(const LevelScope& level)
    : TouchSystem(level), _history(level.history) {}

bool ComboTouchActivateSystem::Take(Position cell) {
    GameEntity* combo = _game.selectedEntity();
    if (!combo || !combo->isComboTouchActivatable()) {
        return false;
    }
    // With the selected combo at (2,3), a tap on (2,3) activates it and completes the turn. A tap
    // on (2,4) is refused and the selection stays, unless the combo was already activated.
    if (combo->position().value == cell) {
        _history.ComboActivated(cell);
        combo->setComboActivate(true);
        SetTurnComplete(_game, true);
    }
    if (combo->isComboActivate()) {
        combo->setSelected(false);
    }
    return combo->isComboActivate();
}

DragSwapInputSystem::DragSwapInputSystem(const LevelScope& level)
    : EntityReactiveSystem(level.input, AllOf(InputMatcher::Drag).NoneOf(InputMatcher::Destroyed)),
      _game(level.game),
      _input(level.input) {}

void DragSwapInputSystem::React(InputEntity& drag) {
    const auto [source, target] = drag.drag();
    const auto isLocked = [this](Position cell) { return IsInputLocked(GetMainLayerElementAtPos(_game, cell)); };
    // The test for a target must come before the lambda reads it, since a drag may have none. A
    // drag that fails here keeps its component and is not marked destroyed.
    if (!_game.isGameData() || !target || isLocked(source) || isLocked(*target) || !IsNeighborTo(source, *target)) {
        return;
    }
    _input.CreateEntity().AddSwapInput(source, *target);
    drag.RemoveDrag();
    drag.setDestroyed(true);
    ResetSelectedItem(_game);
}

SwapInputSystem::SwapInputSystem(const LevelScope& level) : TouchSystem(level) {}

bool SwapInputSystem::Take(Position cell) {
    GameEntity* selected = _game.selectedEntity();
    if (!_game.isGameData() || IsInputLocked(GetMainLayerElementAtPos(_game, cell)) || !selected ||
        !selected->hasPosition() || selected->isDestroyed()) {
        return false;
    }
    const bool isSwap = IsNeighborTo(selected->position().value, cell);
    if (isSwap) {
        _input.CreateEntity().AddSwapInput(selected->position().value, cell);
    }
    // The selection ends even without a swap. With (3,3) selected, a tap on (3,4) is used up as a
    // swap, while one on (5,5) deselects and returns false, so the same touch can still select the
    // element there.
    selected->setSelected(false);
    return isSwap;
}

SelectionSystem::SelectionSystem(const LevelScope& level) : TouchSystem(level) {}

bool SelectionSystem::Take(Position cell) {
    if (!IsGameStateOneOf(_state, GameState::Playing, GameState::BoosterActivating)) {
        return false;
    }
    // A tap on a space is used up and leaves the selection alone; a locked or unselectable element
    // refuses the tap instead.
    if (IsSpaceInPosition(_game, cell)) {
        return true;
    }
    GameEntity* element = GetMainLayerElementAtPos(_game, cell);
    if (!IsSelectableElement(_game, element) || IsInputLocked(element)) {
        return false;
    }
    ResetSelectedItem(_game);
    element->setSelected(true);
    return true;
}

SwapInputVerifySystem::SwapInputVerifySystem(const LevelScope& level)
    : GroupExecuteSystemBase(level.input, AllOf(InputMatcher::SwapInput).NoneOf(InputMatcher::Destroyed)),
      _game(level.game),
      _state(level.state),
      _history(level.history) {}

void SwapInputVerifySystem::DoExecute(InputEntity& input) {
    const auto [from, to] = input.swapInput();
    // A pair that is not adjacent or includes a space is dropped without a refusal. The input is
    // destroyed in either case, so it is judged once.
    if (IsNeighborTo(from, to) && !IsSpaceInPosition(_game, from) && !IsSpaceInPosition(_game, to)) {
        input.setUnavailableAction(!TryAccept(from, to));
    }
    input.setDestroyed(true);
}

bool SwapInputVerifySystem::TryAccept(Position from, Position to) {
    GameEntity* source = GetMainLayerElementAtPos(_game, from);
    GameEntity* target = GetMainLayerElementAtPos(_game, to);
    const auto isFree = [this](const GameEntity* element) {
        return IsSwappableElement(_game, element) && !IsInputLocked(element);
    };
    // A barrier lies on the left or top edge of its cell.
    const Position farCell{std::max(from.x, to.x), std::max(from.y, to.y)};
    // A swap from (2,4) to (3,4) tests the left edge of (3,4), and one from (2,5) to (2,4) the top
    // edge of (2,5). Taking the larger coordinates gives the same answer in both directions.
    if (!isFree(source) || !isFree(target) ||
        HasBarrierAt(_game, farCell, from.y == to.y ? Axis2D::Horizontal : Axis2D::Vertical)) {
        return false;
    }
    // Swaps tried while position changes are temporary stay out of the history.
    if (!_state.isPositionChangesTemporary()) {
        _history.SwapApplied(from, to);
    }
    // The two elements name each other; true marks the one that the swap started from.
    source->AddSwapIntent(GetId(*target), true);
    target->AddSwapIntent(GetId(*source), false);
    return true;
}

UnavailableActionSystem::UnavailableActionSystem(const LevelScope& level)
    : EntityReactiveSystem(level.input, InputMatcher::UnavailableAction), _views(level.view) {}

// The matcher does not exclude destroyed inputs, because the verify step has already marked them
// so. Clearing the flag keeps one refusal to one sound.
void UnavailableActionSystem::React(InputEntity& input) {
    _views.CreateEntity().AddPlaySoundEffect({.effect = SoundEffect::UnavailableAction});
    input.setUnavailableAction(false);
}

ResetByMoveSelectionSystem::ResetByMoveSelectionSystem(const LevelScope& level)
    : _state(level.state),
      _selected(
          level.game.GetGroup(AllOf(GameMatcher::Position, GameMatcher::Selected).NoneOf(GameMatcher::Destroyed))) {}

void ResetByMoveSelectionSystem::Initialize() {
    _subscriptions.Add(_selected, nullptr, Bind<&ResetByMoveSelectionSystem::OnLeft>(this));
}

void ResetByMoveSelectionSystem::OnLeft(GameEntity& element, const ecs::Component& component) {
    // Only a position change is excused during a trial; an element that becomes destroyed then is
    // still deselected.
    const bool isTrial = _state.isPositionChangesTemporary() && component.If<PositionComponent>(GameMatcher::Position);
    if (element.isEnabled() && !isTrial) {
        element.setSelected(false);
    }
}

}  // namespace calverin
