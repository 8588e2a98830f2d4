/*
 * Runs the finale as a loop between state requests and marked crystals. BonusActivationSystem sets
 * off waiting combos while the lock flag is down. Once no combo is on the board,
 * BonusMovesActivationSystem creates a request for each unspent move. A request that gets a target
 * marks its crystal with BonusMoveActivationIntent, and one without is dropped. The mark first
 * counts the move as spent and then, when the creation lock is off, has the crystal replaced by a
 * combo, which leads back to the start. The loop ends through a single FinishedGameStateIntent.
 */
#include "match3/rules/bonus/bonus_phase.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/course/level_complete_window_task.h"
#include "match3/rules/entity_factory.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

/// A combo built for a request that still waits for its cell has no position, and takes no part.
ecs::Matcher<GameEntity> CombosOnBoard(const GameContext& game) {
    return AnyImplOf(game, IComboComponent).AllOf(GameMatcher::Position);
}

// Serves as both trigger and filter of BonusMoveSpendSystem, so a crystal that was destroyed or
// locked between the event and the pass is left out.
ecs::Matcher<GameEntity> CrystalsWithMoveSpent() {
    using enum GameMatcher;
    return AllOf(BonusMoveActivationIntent).NoneOf(Destroyed, SpendBonusMoveLocked);
}

// Built on the condition for spending, so a crystal that may not be spent yet can't be replaced
// either.
ecs::Matcher<GameEntity> CrystalsWithMoveArrived() {
    return CrystalsWithMoveSpent().AllOf(GameMatcher::Position).NoneOf(GameMatcher::BonusMoveComboCreationLocked);
}

bool IsBonusMove(const StateEntity& request) {
    return request.hasAction() && request.action().type == ActionType::BonusMovesActivation;
}

// A request with no Target and one with a negative id both count as having found nothing; id 0 is
// a valid crystal.
bool HasFoundCrystal(const StateEntity& request) {
    return request.hasTarget() && request.target().entityId >= 0;
}

void FinishBonusPhase(StateContext& state) {
    // More than one system here can end the phase, and may ask again in later passes, so a pending
    // intent is not doubled.
    if (state.GetGroup(StateMatcher::FinishedGameStateIntent).empty()) {
        state.CreateEntity().setFinishedGameStateIntent(true);
    }
}

}  // namespace

BonusActivationLockSystem::BonusActivationLockSystem(const LevelScope& level)
    : _state(level.state),
      _idleField(level.game.GetGroup(GameMatcher::FieldIdle)),
      _chosenCrystals(level.game.GetGroup(GameMatcher::BonusMoveActivationIntent)),
      _turningAnimations(GetAnyAnimationGroupById(level.animation, {AnimationId::TurningBonus})) {}

void BonusActivationLockSystem::Initialize() {
    const auto update = Bind<&BonusActivationLockSystem::UpdateLock>(this);
    _subscriptions.Add(_idleField, update, update);
    _subscriptions.Add(_chosenCrystals, update, update);
    _subscriptions.Add(_turningAnimations, update, update);
    // Groups report only later changes, so the flag is worked out once from what they hold
    // already.
    UpdateLock();
}

void BonusActivationLockSystem::UpdateLock() {
    // One reason is enough to lock: with the field idle and no animation running, a single chosen
    // crystal still holds the combos back. The lock lifts only when the field is idle and both
    // other groups are empty.
    _state.setBonusActivationLocked(_idleField.empty() || !_chosenCrystals.empty() || !_turningAnimations.empty());
}

void BonusPhaseSystem::EnableSkip() {
    if (_state.isSkipBonusEnabled()) {
        return;
    }
    // Set before the view is looked up, so a missing view is warned about once and not in each
    // pass.
    _state.setSkipBonusEnabled(true);
    if (_view.hasLevelCompleteView() && _view.levelCompleteView().value) {
        _view.levelCompleteView().value->ActivationMovesStarted();
    } else {
        LogWarn("Required level complete view not found.", "Execute");
    }
}

BonusActivationSystem::BonusActivationSystem(const LevelScope& level)
    : BonusPhaseSystem(level),
      _random(level.random),
      _waitingCombos(level.game.GetGroup(CombosOnBoard(level.game).NoneOf(GameMatcher::ComboActivate))) {}

void BonusActivationSystem::Execute() {
    if (!IsBonusActivationState(_state) || _state.isBonusActivationLocked()) {
        return;
    }
    EnableSkip();
    if (!_waitingCombos.empty()) {
        // The flag takes the combo out of _waitingCombos, so the same one can't be drawn again. At
        // most one is set off in a pass, and the lock decides when the next may follow.
        _random.GetRandom(_waitingCombos.entities().ToVector())->setComboActivate(true);
    }
}

BonusMovesActivationSystem::BonusMovesActivationSystem(const LevelScope& level)
    : BonusPhaseSystem(level),
      _game(level.game),
      _combos(_game.GetGroup(CombosOnBoard(_game))),
      _chosenCrystals(_game.GetGroup(GameMatcher::BonusMoveActivationIntent)) {}

void BonusMovesActivationSystem::Execute() {
    // Unlike _waitingCombos, _combos still holds those already set off, so no move is turned into
    // a combo until the last of them has left the board.
    if (!IsBonusActivationState(_state) || !_game.isFieldIdle() || !_combos.empty() || !_chosenCrystals.empty()) {
        return;
    }
    // Stays 0 when the moves bonus is off, which ends the phase at once. With the bonus on and 3
    // moves available, the phase goes on and the loop below makes 3 requests; with none, the loop
    // doesn't run.
    int unspentMoves = 0;
    if (_state.isActivateMovesBonus()) {
        EnableSkip();
        unspentMoves = GetAvailableMovesCount(_state, _game);
    }
    if (unspentMoves <= 0) {
        FinishBonusPhase(_state);
    }
    for (int i = 0; i < unspentMoves; ++i) {
        StateEntity& request = _state.CreateEntity();
        request.AddAction({ActionType::BonusMovesActivation, -1});
        request.AddSelectTarget(SelectTargetType::Default);
        // Keeps the field from counting as idle while the request is open. Otherwise the check at
        // the top could pass again before a crystal is marked, and the same moves would be asked
        // for twice.
        request.setFieldIdleAffect(true);
    }
}

// Requests are created without a Target, so the search for one has to come between their creation
// and this system. An unlocked request that arrives here earlier is dropped as one that found
// nothing.
BonusMovesCancelActivationSystem::BonusMovesCancelActivationSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state,
                         AllOf(StateMatcher::Action).NoneOf(StateMatcher::SelectTargetLocked, StateMatcher::Destroyed)),
      _state(level.state) {}

bool BonusMovesCancelActivationSystem::Filter(const StateEntity& entity) const {
    return IsBonusMove(entity) && !entity.isSelectTargetLocked() && !entity.isDestroyed();
}

void BonusMovesCancelActivationSystem::DoExecute(const StateEntities& requests) {
    for (StateEntity& request : requests) {
        if (!HasFoundCrystal(request)) {
            request.setDestroyed(true);
        }
    }
    // Judged over the whole batch: if 2 of 5 requests have a crystal, 3 are dropped and the phase
    // goes on. If none has, no move will be spent, and without this the same moves would be asked
    // for again.
    if (!requests.Any(HasFoundCrystal)) {
        FinishBonusPhase(_state);
    }
}

BonusMovesActivationIntentSystem::BonusMovesActivationIntentSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state,
                         AllOf(StateMatcher::Action, StateMatcher::Target).NoneOf(StateMatcher::SelectTargetLocked)),
      _game(level.game) {}

bool BonusMovesActivationIntentSystem::Filter(const StateEntity& entity) const {
    return IsBonusMove(entity) && HasFoundCrystal(entity);
}

void BonusMovesActivationIntentSystem::DoExecute(const StateEntities& requests) {
    for (StateEntity& request : requests) {
        // This only sets a flag, so the target can still be read below. The request is over
        // whatever becomes of its crystal.
        request.setDestroyed(true);
        const int id = request.target().entityId;
        GameEntity* crystal = _game.GetEntityWithId(id);
        // In both failing cases no crystal is marked, and so no move is counted as spent.
        if (!crystal) {
            LogWarn(Concat("Target entity not found: ", id), "Execute");
        } else if (!crystal->hasPosition()) {
            LogWarn(Concat("Target entity has not position: ", *crystal), "Execute");
        } else {
            crystal->setBonusMoveActivationIntent(true);
        }
    }
}

BonusMoveSpendSystem::BonusMoveSpendSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, CrystalsWithMoveSpent()), _game(level.game), _state(level.state) {}

bool BonusMoveSpendSystem::Filter(const GameEntity& entity) const {
    return CrystalsWithMoveSpent().Matches(entity);
}

void BonusMoveSpendSystem::DoExecute(const GameEntities& crystals) {
    MovesStateComponent moves = _state.movesState();
    // Crystals marked together are counted in one step: with 2 activated before and a batch of 3,
    // the count becomes 5.
    moves.activatedCount += crystals.count();
    _state.ReplaceMovesState(moves);
    // Those who show the moves left listen to the turn counter.
    _game.ReplaceTurnCounter(_game.turnCounter());
}

ApplyBonusMovesSystem::ApplyBonusMovesSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, CrystalsWithMoveArrived()),
      _entityFactory(level.entityFactory),
      _random(level.random) {}

bool ApplyBonusMovesSystem::Filter(const GameEntity& entity) const {
    return CrystalsWithMoveArrived().Matches(entity);
}

void ApplyBonusMovesSystem::DoExecute(const GameEntities& crystals) {
    for (GameEntity& crystal : crystals) {
        GameEntity& combo = CreateCombo();
        combo.AddPosition(crystal.position());
        combo.setUpdateViewPosition(true);
        // BonusActivationLockSystem watches animations with this id, so the new combo isn't set
        // off while it is still turning.
        combo.AddAnimationIntent(AnimationId::TurningBonus);
        crystal.setReplaced(true);
        crystal.setDestroyed(true);
    }
}

GameEntity& ApplyBonusMovesSystem::CreateCombo() {
    switch (_random.Next(0, 3)) {
        case 0:
            return _entityFactory.CreateLineCombo(Axis2D::Horizontal);
        case 1:
            return _entityFactory.CreateLineCombo(Axis2D::Vertical);
        default:
            return _entityFactory.CreateBombCombo();
    }
}

}  // namespace calverin
