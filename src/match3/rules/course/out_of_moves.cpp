/*
 * Carries a level from its last move to a decision, with systems that talk through intents and the
 * `OutOfMoves` component and not by calling each other. An intent first moves the game state to
 * out of moves; then the offer is opened, shown in a window, and closed. Whether the level resumes
 * is decided at the very end, from the moves that exist by then, and not from what the window
 * reports.
 */
#include "match3/rules/course/out_of_moves.h"

#include "core/error_handler.h"
#include "match3/model/level/game_params.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/gameplay_history_controller.h"
#include "match3/rules/course/add_moves_offer.h"
#include "match3/rules/course/game_state_machine.h"
#include "match3/rules/locks/feature_lock.h"

namespace calverin {
namespace {

/// Whether either has seen anything since the last call.
bool TakeEvents(ecs::Observer& first, ecs::Observer& second) {
    // Both counts are read before either observer is cleared, and both are cleared even if one was
    // enough. Callers put this first in their condition, so events are used up on each pass, also
    // when the checks after it fail, and cannot set off a reaction later.
    const bool hasEvents = first.count() > 0 || second.count() > 0;
    first.ClearCollectedEntities();
    second.ClearCollectedEntities();
    return hasEvents;
}

bool HasReturnedFromBooster(const StateEntity& holder) {
    return holder.gameState().previous == GameState::BoosterActivating;
}

bool HasMovesToPlay(StateContext& state, const GameContext& game) {
    // Moves still being added count as moves, so a level with 0 left and a grant under way is not
    // taken for lost.
    return GetAvailableMovesCount(state, game) > 0 || IsMovesAdding(state);
}

bool IsOfferIn(const StateEntity* offer, OutOfMovesState state) {
    return offer && offer->hasOutOfMoves() && offer->outOfMoves().state == state;
}

}  // namespace

OutOfMovesSystem::OutOfMovesSystem(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _turns({_game, {GameMatcher::TurnCounter}}),
      _returnsFromBooster({_state, {AllOf(StateMatcher::GameState).Where(HasReturnedFromBooster)}}) {}

void OutOfMovesSystem::Execute() {
    if (TakeEvents(_turns, _returnsFromBooster) && IsPlayingState(_state) && !HasMovesToPlay(_state, _game)) {
        _state.CreateEntity().setOutOfMovesGameStateIntent(true);
        ResetSelectedItem(_game);
    }
}

NotifyOutOfMovesSystem::NotifyOutOfMovesSystem(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _idleStarts({_game, {GameMatcher::FieldIdle}}),
      _stateChanges({_state, {StateMatcher::GameState}}) {}

void NotifyOutOfMovesSystem::Execute() {
    // Either event may come first. If the state changes while the board still moves, that event is
    // spent for nothing, and the later start of `FieldIdle` opens the offer. `hasOutOfMoves` keeps
    // a second offer from replacing one in progress.
    if (TakeEvents(_idleStarts, _stateChanges) && _game.isFieldIdle() && IsOutOfMovesState(_state) &&
        !_state.hasOutOfMoves() && !IsMovesAdding(_state)) {
        _state.SetOutOfMoves(OutOfMovesState::Default);
    }
}

ApplyOutOfMovesSystem::ApplyOutOfMovesSystem(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _view(level.view),
      _offer(level.Shared<IAddMovesOffer>()),
      _errorHandler(level.Shared<IErrorHandler>()) {}

void ApplyOutOfMovesSystem::Execute() {
    // An offer that cannot be shown yet stays in `Default` and is tried again on the next pass.
    // `CheckCanOffer` comes last, so its warnings are logged only when nothing else holds the
    // offer back.
    if (!IsOfferIn(_state.outOfMovesEntity(), OutOfMovesState::Default) || !_game.isFieldIdle() ||
        _view.isFieldViewActive() || !CheckCanOffer()) {
        return;
    }
    // This is a copy, so the new count reaches the state only through `ReplaceMovesState`. The
    // first offer is shown with the default count plus one.
    MovesStateComponent moves = _state.movesState();
    ++moves.outOfMovesCount;
    _state.ReplaceMovesState(moves);
    _state.ReplaceOutOfMoves(OutOfMovesState::Processing);

    const Ref<ITask> window = _offer.CreateShowAddMovesWindow(_state.goals().current, moves.outOfMovesCount);
    // The handle and the `Processing` state are both set before `Execute`. A window that closes at
    // once would otherwise have its `Ready2Leave` overwritten, or leave a handle behind to a
    // finished task.
    _window = window;
    window->Execute(Bind<&ApplyOutOfMovesSystem::OnWindowClosed>(this));
}

void ApplyOutOfMovesSystem::TearDown() {
    // Set before the interrupt, so that if it makes the window answer, `OnWindowClosed` already
    // leaves the state alone.
    _isLevelOver = true;
    _window.Interrupt();
}

// `Execute` reads the goals and the moves state without further checks, so both must be there, and
// the goals must not be empty.
bool ApplyOutOfMovesSystem::CheckCanOffer() const {
    const Ref<GoalList> goals = _state.hasGoals() ? _state.goals().current : nullptr;
    const bool hasGoals = goals && goals->count() > 0;
    if (!hasGoals) {
        LogWarn(Concat("Goals is empty or not found (", goals ? goals->ToString() : "", ")"));
    }
    if (!_state.hasMovesState()) {
        LogWarn("Moves state not found");
    }
    return hasGoals && _state.hasMovesState();
}

void ApplyOutOfMovesSystem::OnWindowClosed(const TaskResult& result) {
    _window = nullptr;
    if (_isLevelOver) {
        return;
    }
    if (result.error()) {
        LogError(Concat("ShowAddMoves failed: ", result.error()));
        _errorHandler.HandleError(result.error(), Bind<&ApplyOutOfMovesSystem::OnErrorHandled>(this));
    } else {
        // Reached with or without a purchase. After an error the offer stays in `Processing`
        // instead, and the level fails once the error has been handled.
        _state.ReplaceOutOfMoves(OutOfMovesState::Ready2Leave);
    }
}

void ApplyOutOfMovesSystem::OnErrorHandled() {
    if (!_isLevelOver) {
        CreateFailedIntent(_state, FinishGameReason::OutOfMovesFailed);
    }
}

bool Ready2LeaveOutOfMovesStateSystem::Filter(const StateEntity& entity) const {
    // The trigger is any `OutOfMoves` entity, so the state has to be checked here; this also drops
    // the change to `Leaving` that the system makes itself.
    return IsOfferIn(&entity, OutOfMovesState::Ready2Leave);
}

void Ready2LeaveOutOfMovesStateSystem::DoExecute(const StateEntities& offers) {
    for (StateEntity& offer : offers) {
        offer.ReplaceOutOfMoves(OutOfMovesState::Leaving);
    }
}

// The lock is part of the matcher, so an offer held in `Leaving` enters the group when the lock
// comes off, and that triggers the system again.
LeaveOutOfMovesStateSystem::LeaveOutOfMovesStateSystem(const LevelScope& level)
    : ReactiveSystemBase(
          level.state, AllOf(StateMatcher::OutOfMoves).NoneOf(StateMatcher::OutOfMovesLocked, StateMatcher::Destroyed)),
      _game(level.game),
      _state(level.state),
      _history(level.history) {}

bool LeaveOutOfMovesStateSystem::Filter(const StateEntity& entity) const {
    return IsOfferIn(&entity, OutOfMovesState::Leaving) && !entity.isOutOfMovesLocked() && !entity.isDestroyed();
}

void LeaveOutOfMovesStateSystem::DoExecute(const StateEntities& offers) {
    _history.OutOfMovesLeft();
    // Checked only now, since requests from a purchase may have been served while the offer was
    // open.
    if (HasMovesToPlay(_state, _game)) {
        _state.CreateEntity().setPlayingGameStateIntent(true);
    } else {
        CreateFailedIntent(_state, FinishGameReason::OutOfMoves);
    }
    MarkDestroyed(offers);
}

LockLeaveOutOfMovesStateSystem::LockLeaveOutOfMovesStateSystem(const LevelScope& level) {
    const auto lock = Make<FeatureLock<StateEntity>>(level.state, StateMatcher::OutOfMovesLocked);
    lock->WhileAny(GetAnyAnimationGroupById(level.animation, {AnimationId::AddMoves, AnimationId::AddBonus}),
                   level.state.GetGroup(StateMatcher::OutOfMoves));
    Add(lock);
}

}  // namespace calverin
