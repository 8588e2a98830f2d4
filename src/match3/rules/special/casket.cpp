/*
 * Runs a casket's cycle: its loss is settled, an emptied casket is refilled during a pause in
 * play, and it issues one replacement request for each crystal it owes. Those requests go through
 * the shared selecting, building and replacing systems. The last system clears away requests that
 * were built but got no target.
 */
#include "match3/rules/special/casket.h"

#include "match3/level/gameplay_settings.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/rules/hit/hits.h"
#include "match3/rules/replace/build_request.h"
#include "match3/rules/special/pause_in_play.h"

namespace calverin {

CasketHealthLossHandleSystem::CasketHealthLossHandleSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.game,
          AllOf(GameMatcher::Casket, GameMatcher::Health, GameMatcher::HealthLoss).NoneOf(GameMatcher::Destroyed)) {}

void CasketHealthLossHandleSystem::React(GameEntity& casket) {
    RequestLoseHealthAnimation(casket, 0);
    // Stops the value at zero, so a health of -2 is stored as 0.
    if (casket.health().value < 1) {
        casket.ReplaceHealth(0);
    }
    casket.RemoveHealthLoss();
}

ActivateCasketSystem::ActivateCasketSystem(const LevelScope& level)
    : GroupExecuteSystemBase(
          level.game,
          AllOf(GameMatcher::Casket, GameMatcher::Health, GameMatcher::Color).NoneOf(GameMatcher::Destroyed)),
      _game(level.game),
      _state(level.state) {}

void ActivateCasketSystem::Execute() {
    // Until the pause comes, an emptied casket simply keeps its zero health and is looked at again
    // on the next run.
    if (IsPauseInPlay(_game, _state)) {
        GroupExecuteSystemBase::Execute();
    }
}

void ActivateCasketSystem::DoExecute(GameEntity& casket) {
    if (casket.health().value > 0) {
        return;
    }
    // Refilled before the requests go out, so the next run does not open it again.
    casket.ReplaceHealth(GameplaySettings::CASKET_LIVES);
    for (int i = 0; i < casket.casket().numCrystals; ++i) {
        StateEntity& request = _state.CreateEntity();
        request.AddAction(ActionType::CasketCrystalGenerate, GetId(casket));
        request.AddSelectTarget(SelectTargetType::Default);
        // The casket's colour is both the colour built and the one that target selection avoids.
        AddBuildCrystal(request, casket.color().value);
        request.setReplaceElement(true);
        request.setFieldIdleAffect(true);
    }
}

// Has to run after `DefaultSelectTargetSystem`, or it would drop built requests that have not yet
// had their try at a target.
CancelCasketSelectTargetSystem::CancelCasketSelectTargetSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.state, ActionTypeMatcher(ActionType::CasketCrystalGenerate,
                                         AllOf(StateMatcher::Action, StateMatcher::SelectTarget, StateMatcher::Source)
                                             .NoneOf(StateMatcher::Target, StateMatcher::SelectTargetLocked,
                                                     StateMatcher::Destroyed))),
      _game(level.game) {}

void CancelCasketSelectTargetSystem::React(StateEntity& request) {
    // The built crystal is still off the board, so it has to be destroyed along with the request
    // that names it.
    if (GameEntity* crystal = _game.GetEntityWithId(request.source().entityId)) {
        crystal->setDestroyed(true);
    }
    request.setDestroyed(true);
}

}  // namespace calverin
