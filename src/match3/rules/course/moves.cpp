/*
 * Moves are granted in two steps: grants become `AddMoves` requests, and requests become moves. A
 * request can be held back with `AnimationLocked` and is served once that is gone. Served entities
 * are marked `Destroyed`, which keeps both matchers from taking them again.
 */
#include "match3/rules/course/moves.h"

#include "match3/model/queries/state_queries.h"

namespace calverin {

AdditionalMovesSystem::AdditionalMovesSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state, AllOf(StateMatcher::AdditionalMoves).NoneOf(StateMatcher::Destroyed)),
      _state(level.state) {}

bool AdditionalMovesSystem::Filter(const StateEntity& entity) const {
    return entity.hasAdditionalMoves() && !entity.isDestroyed();
}

void AdditionalMovesSystem::DoExecute(const StateEntities& grants) {
    for (StateEntity& grant : grants) {
        _state.CreateEntity().AddAddMoves({grant.additionalMoves().count, AddMovesSource::KitOfMoves});
        grant.setDestroyed(true);
    }
}

AddMovesSystem::AddMovesSystem(const LevelScope& level)
    : _state(level.state),
      _requests(_state.GetGroup(
          AllOf(StateMatcher::AddMoves).NoneOf(StateMatcher::Destroyed, StateMatcher::AnimationLocked))) {}

// A count of zero or less adds nothing but still uses up the request. Two requests of 5 and 3 add
// 8 moves yet raise a single intent to resume.
void AddMovesSystem::Execute() {
    bool hasAdded = false;
    for (StateEntity& request : _requests) {
        if (const int count = request.addMoves().count; count > 0) {
            AddMoves(_state, count);
            hasAdded = true;
        }
        request.setDestroyed(true);
    }
    if (hasAdded && IsOutOfMovesState(_state)) {
        _state.CreateEntity().setPlayingGameStateIntent(true);
    }
}

}  // namespace calverin
