/*
 * Turns a finished turn into one step of the conveyor belts, handing the work from system to
 * system through state entities. A completed turn leaves a request, which waits for a pause in
 * play and then becomes the ConveyorActive state. That state makes the plates and the elements on
 * them receive their move intents. It is destroyed once no plate is animation-locked.
 */
#include "match3/rules/special/conveyor.h"

#include "match3/model/queries/board_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/rules/special/pause_in_play.h"

namespace calverin {

ConveyorStartSystem::ConveyorStartSystem(const LevelScope& level)
    : GroupReactiveSystem(level.game, GameMatcher::TurnComplete),
      _state(level.state),
      _heads(level.game.GetGroup(GameMatcher::Conveyor)) {}

void ConveyorStartSystem::DoExecute(const GameEntities&) {
    if (!_heads.empty()) {
        _state.CreateEntity().AddAction(ActionType::ConveyorActivate, 0);
    }
}

ConveyorStartVerifySystem::ConveyorStartVerifySystem(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _requests(_state.GetGroup(ActionTypeMatcher(ActionType::ConveyorActivate))) {}

void ConveyorStartVerifySystem::Execute() {
    if (!_requests.empty() && IsPauseInPlay(_game, _state)) {
        _requests.entities()[0].setDestroyed(true);
        _state.setConveyorActive(true);
    }
}

ConveyorMoveSystem::ConveyorMoveSystem(const LevelScope& level)
    : GroupReactiveSystem(level.state, StateMatcher::ConveyorActive),
      _game(level.game),
      _plates(_game.GetGroup(GameMatcher::ConveyorPlate)) {}

void ConveyorMoveSystem::DoExecute(const StateEntities&) {
    for (GameEntity& plate : _plates) {
        const Position cell = plate.position().value;
        const GameEntity* belt = GetConveyorElementAt(_game, cell);
        if (!belt) {
            continue;
        }
        // The plate and the element on it get the same move, so they reach the next cell together.
        // Only intents are written here; the positions themselves are left alone.
        const ChangePositionIntentComponent move{belt->conveyorNextPosition().next, WrapsRound(*belt)};
        plate.ReplaceChangePositionIntent(move);
        if (GameEntity* element = GetMainLayerElementAtPos(_game, cell)) {
            element->ReplaceChangePositionIntent(move);
        }
    }
}

bool ConveyorMoveSystem::WrapsRound(const GameEntity& belt) const {
    const Position cell = belt.position().value;
    const Position next = belt.conveyorNextPosition().next;
    // On a belt of two cells, the way back to the head is the one round the outside.
    const GameEntity* nextBelt = GetConveyorElementAt(_game, next);
    // On a belt of cells A (the head) and B, each is the other's next. From A the head test makes
    // this false, from B it is true, so only the step from B to A wraps, although the cells are
    // neighbours.
    const bool isWayBack = nextBelt && nextBelt->conveyorNextPosition().next == cell && !belt.hasConveyor();
    return !IsNeighborTo(cell, next) || isWayBack;
}

ConveyorStopLockSystem::ConveyorStopLockSystem(const LevelScope& level)
    : LockSystem(level.game, AllOf(GameMatcher::ConveyorPlate, GameMatcher::AnimationLocked)), _state(level.state) {}

void ConveyorStopLockSystem::SetLocked(GameEntity&, const ecs::Component&, bool) {
    if (StateEntity* activation = _state.conveyorActiveEntity()) {
        // The flag is worked out from the whole group, not from the plate that changed, so one
        // plate coming to rest does not release the belts while another is still locked.
        SetLockFlag(*activation, StateMatcher::ConveyorStartLocked, !group().empty());
    }
}

StopConveyorSystem::StopConveyorSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::ConveyorActive).NoneOf(StateMatcher::ConveyorStartLocked)) {
}

void StopConveyorSystem::React(StateEntity& activation) {
    activation.Destroy();
}

}  // namespace calverin
