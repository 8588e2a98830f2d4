/*
 * Takes a booster from its choice through aiming to its use or cancellation. The choice creates an
 * intent for the BoosterActivating state, and a touch in that state is then checked against the
 * element under it. A valid target gets a flag for the booster to strike, while an invalid one
 * becomes a new input that cancels the booster just as a touch outside does. A SpendBooster
 * request completes the use. State changes are asked for by intent entities and not made here, so
 * the code after a request still runs in the old state.
 */
#include "match3/rules/booster/booster_choice.h"

#include "base/format.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/gameplay_history_controller.h"

namespace calverin {
namespace {

std::string CurrentStateName(const StateContext& state) {
    return state.hasGameState() ? EnumName(state.gameState().current) : "unknown";
}

}  // namespace

// The state alone is not enough: it lasts on after the booster is used, until the return to
// Playing, and in that time a cancellation must not go through.
bool IsAimingBooster(const StateContext& state) {
    return IsBoosterActivatingState(state) && state.gameStateEntity()->hasActiveBooster() &&
           !state.gameStateEntity()->activeBooster().isUsed;
}

void RequestPlaying(StateContext& state) {
    state.CreateEntity().setPlayingGameStateIntent(true);
}

ActivateActiveBoosterSystem::ActivateActiveBoosterSystem(const LevelScope& level) : _state(level.state) {}

bool ActivateActiveBoosterSystem::ActivateBooster(BoosterType type) {
    // A type that is not active is a caller's error and throws in any state. A wrong moment is an
    // ordinary refusal, which returns false and creates nothing.
    if (!IsActive(type)) {
        throw ArgumentOutOfRangeException("type");
    }
    if (!IsPlayingState(_state)) {
        LogWarn(Concat("Attempt to activate booster in an invalid state (", CurrentStateName(_state), ")"));
        return false;
    }
    StateEntity& intent = _state.CreateEntity();
    intent.AddActiveBooster(type, false);
    intent.setBoosterActivatingGameStateIntent(true);
    return true;
}

void ActivateActiveBoosterSystem::CancelBooster() {
    if (IsBoosterActivatingState(_state)) {
        RequestPlaying(_state);
    } else {
        LogWarn(Concat("Attempt to cancel booster in an invalid state (", CurrentStateName(_state), ")"));
    }
}

BoosterValidationSystem::BoosterValidationSystem(const LevelScope& level)
    : GroupReactiveSystem(level.input, AllOf(InputMatcher::BoosterTouch).NoneOf(InputMatcher::Destroyed)),
      _game(level.game),
      _state(level.state),
      _input(level.input),
      _history(level.history),
      _applyBooster(level.applyBooster) {}

void BoosterValidationSystem::DoExecute(const InputEntities& touches) {
    if (!IsBoosterActivatingState(_state)) {
        return;
    }
    InputEntity& touch = touches[0];
    StateEntity& gameState = *_state.gameStateEntity();
    GameEntity* target = GetHittableElementAtPos(_game, touch.boosterTouch().position);
    if (!gameState.hasActiveBooster()) {
        LogError("No ActiveBoosterComponent found on game state entity.", "Execute");
    } else if (IsActiveBoosterValidTarget(target)) {
        Aim(gameState.activeBooster().type, *target);
    } else {
        // Only a booster that is not used can be cancelled.
        gameState.activeBoosterInPlace().isUsed = false;
        // CancelBoosterApplySystem picks this up and tests IsAimingBooster, so isUsed has to be
        // false by the time it runs.
        _input.CreateEntity().setInvalidBoosterTargetTouch(true);
    }
    // The touch is used up on every outcome, so it isn't judged a second time.
    touch.RemoveBoosterTouch();
    touch.setDestroyed(true);
}

void BoosterValidationSystem::Aim(BoosterType type, GameEntity& target) {
    if (IsActive(type)) {
        // The hammer has a flag of its own, and all other active types share the explosive one.
        target.SetFlag(
            type == BoosterType::Hammer ? GameMatcher::ApplyBoosterHammer : GameMatcher::ApplyBoosterExplosive, true);
    } else {
        LogError(Concat("Unexpected active booster type: ", type, " to apply."), "Execute");
    }
    _history.BoosterApplied(type, target.position().value);
    _applyBooster.Activated();
    ResetSelectedItem(_game);
}

CancelBoosterApplySystem::CancelBoosterApplySystem(const LevelScope& level)
    : GroupReactiveSystem(
          level.input,
          AnyOf(InputMatcher::OutsideTouch, InputMatcher::InvalidBoosterTargetTouch).NoneOf(InputMatcher::Destroyed)),
      _state(level.state),
      _applyBooster(level.applyBooster) {}

void CancelBoosterApplySystem::DoExecute(const InputEntities& touches) {
    // Once the booster is used, these touches change nothing and are left as they are.
    if (!IsAimingBooster(_state)) {
        return;
    }
    for (InputEntity& touch : touches) {
        touch.Destroy();
    }
    RequestPlaying(_state);
    // Told directly, because CancelBoosterByStateSystem ignores a return to Playing.
    _applyBooster.CancelBooster();
}

CancelBoosterByStateSystem::CancelBoosterByStateSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, StateMatcher::GameState), _applyBooster(level.applyBooster) {}

void CancelBoosterByStateSystem::TearDown() {
    _applyBooster.CancelBooster();
}

void CancelBoosterByStateSystem::React(StateEntity& gameState) {
    const auto [current, previous] = gameState.gameState();
    // Covers the ways out of aiming that nobody else reports. A change from BoosterActivating to
    // OutOfMoves cancels here, but one to Playing doesn't, since it also follows a booster that
    // was spent.
    if (previous == GameState::BoosterActivating && current != GameState::Playing) {
        _applyBooster.CancelBooster();
    }
}

SpendBoosterApplySystem::SpendBoosterApplySystem(const LevelScope& level)
    : GroupReactiveSystem(level.game, GameMatcher::SpendBooster),
      _state(level.state),
      _applyBooster(level.applyBooster) {}

void SpendBoosterApplySystem::DoExecute(const GameEntities& requests) {
    if (!IsBoosterActivatingState(_state)) {
        LogWarn(Concat("Unexpected spend booster request in an inappropriate state: ", CurrentStateName(_state)),
                "Execute");
        return;
    }
    // Done only after the state check, so requests refused there are not marked.
    MarkDestroyed(requests);
    RequestPlaying(_state);
    // Each request is a booster that has struck, however many strike in one pass.
    for (int spent = 0; spent < requests.count(); ++spent) {
        _applyBooster.ApplyBooster();
    }
    // A missing counter counts as 0. With 2 spent earlier and 3 requests in this batch, the
    // counter becomes 5.
    const int earlier = _state.hasActiveBoosterCounter() ? _state.activeBoosterCounter().value : 0;
    _state.ReplaceActiveBoosterCounter(earlier + requests.count());
}

}  // namespace calverin
