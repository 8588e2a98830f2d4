/*
 * Translates pointer events from the scene into input entities that the rules can read. The
 * emitting systems register themselves with the field view in `Initialize` and withdraw in
 * `TearDown`, and their handlers check `isInputActive` at each event. Touches and drags inside the
 * field become `Touch` and `Drag`; taps outside it become `OutsideTouch`, but only while a booster
 * is being activated. Finished drags and outside touches are removed in `Cleanup`, so they last
 * for one pass.
 */
#include "match3/rules/input/pointer_input.h"

#include <algorithm>
#include <vector>

#include "app/engine/application_state_manager.h"
#include "app/input/input_controller.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"

namespace calverin {

InputSystemBase::InputSystemBase(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _input(level.input),
      _field(FieldViewOf(level)),
      _fieldInputLockGroups({_state.GetGroup(AnyImplOf(_state, IFieldInputLock)),
                             _state.GetGroup(ActionTypeMatcher(ActionType::ConveyorActivate))}) {}

bool InputSystemBase::isInputActive() const {
    return IsGameStateOneOf(_state, GameState::Playing, GameState::BoosterActivating) && !_state.isGameplayPause() &&
           !IsFieldInputLocked();
}

// A single entity in either group is enough to lock the field.
bool InputSystemBase::IsFieldInputLocked() const {
    return !std::all_of(_fieldInputLockGroups.begin(), _fieldInputLockGroups.end(), std::mem_fn(&StateGroup::empty));
}

EmitTouchSystem::EmitTouchSystem(const LevelScope& level) : InputSystemBase(level) {}

void EmitTouchSystem::Initialize() {
    _field.setDownHandler(this);
}

void EmitTouchSystem::TearDown() {
    _field.setDownHandler(nullptr);
}

void EmitTouchSystem::OnPointerDown(Vec2 point) {
    if (isInputActive()) {
        _input.CreateEntity().AddTouch(RoundToPosition(point));
    }
}

EmitDragSystem::EmitDragSystem(const LevelScope& level)
    : InputSystemBase(level),
      _inputController(level.Shared<IInputController>()),
      _stateManager(level.Shared<IApplicationStateManager>()) {}

void EmitDragSystem::Initialize() {
    _field.setDragHandler(this);
    _field.StartHandleApplicationState(_stateManager);
}

void EmitDragSystem::Cleanup() {
    // A drag with a target is complete and has had its pass. One without a target belongs to a
    // gesture still under way and has to stay for `OnDrag`.
    if (_input.hasDrag() && _input.drag().target) {
        _input.dragEntity()->setDestroyed(true);
    }
}

void EmitDragSystem::TearDown() {
    _field.setDragHandler(nullptr);
    _field.FinishHandleApplicationState();
}

bool EmitDragSystem::OnBeginDrag(Vec2 point) {
    const Position cell = ToPosition(point);
    if (!isInputActive() || !IsValidPosition(_game, cell)) {
        return false;
    }
    // The target stays empty until the pointer reaches a neighbouring cell.
    _input.ReplaceDrag({.source = cell, .target = std::nullopt});
    return true;
}

bool EmitDragSystem::OnDrag(Vec2 point) {
    const Position cell = ToPosition(point);
    // Activity is tested again, since a lock may have appeared after the drag began.
    if (!isInputActive() || !_input.hasDrag() || _inputController.CheckBlockPosition(_field.FieldPointToView(cell))) {
        return false;
    }
    const Position source = _input.drag().source;
    // Not a swap yet, so the gesture goes on. From source (2,3), a pointer still in (2,3) or
    // already at (4,3) changes nothing, while (3,3) becomes the target.
    if (!IsValidPosition(_game, cell) || !IsNeighborTo(source, cell)) {
        return true;
    }
    _input.ReplaceDrag({.source = source, .target = cell});
    // Ends the gesture once it has a target, so one gesture gives at most one swap.
    return false;
}

void EmitDragSystem::OnCancelDrag() {
    if (InputEntity* drag = _input.dragEntity(); drag && isInputActive()) {
        // Removing the component makes `hasDrag` false at once, without waiting for the destroyed
        // entity to be cleared away.
        drag->RemoveDrag();
        drag->setDestroyed(true);
    }
}

TouchFieldSystem::TouchFieldSystem(const LevelScope& level)
    : EntityReactiveSystem(level.input, InputMatcher::TouchField), _field(FieldViewOf(level)) {}

void TouchFieldSystem::React(InputEntity& area) {
    _field.setColliderSize(area.touchField().size);
    _field.setColliderOffset(area.touchField().offset);
    // The entity is a one-time order to resize the collider and is used up by it.
    area.Destroy();
}

FieldOutsideEmitSystem::FieldOutsideEmitSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, StateMatcher::GameState),
      _input(level.input),
      _field(FieldViewOf(level)),
      _area(level.Shared<IFieldOutsideArea>()),
      _touches(_input.GetGroup(InputMatcher::OutsideTouch)) {}

void FieldOutsideEmitSystem::Cleanup() {
    for (InputEntity& touch : _touches) {
        touch.Destroy();
    }
}

void FieldOutsideEmitSystem::TearDown() {
    ResetArea();
}

void FieldOutsideEmitSystem::React(StateEntity& gameState) {
    const auto [current, previous] = gameState.gameState();
    if (current == GameState::BoosterActivating) {
        _area.InterceptOutside(&_field);
        // The previous state tells a real exit from booster activation apart from other changes of
        // state, which leave the area alone.
        _area.AddTriggerCallback(Bind<&FieldOutsideEmitSystem::OnOutsideTouch>(this));
    } else if (previous == GameState::BoosterActivating) {
        ResetArea();
    }
}

// Also called from `TearDown` in any state, so it may find nothing to undo. The callback is
// removed by binding the same method and object it was added with.
void FieldOutsideEmitSystem::ResetArea() {
    _area.InterceptOutside(nullptr);
    _area.RemoveTriggerCallback(Bind<&FieldOutsideEmitSystem::OnOutsideTouch>(this));
}

void FieldOutsideEmitSystem::OnOutsideTouch() {
    // Carries no cell, since the tap lies outside the field; the flag alone is the message.
    _input.CreateEntity().setOutsideTouch(true);
}

}  // namespace calverin
