/*
 * Gives combos by two routes that end in the same kind of request, a state entity that looks for a
 * crystal and replaces it. On the first, collected combos charge an accumulative bonus shared by
 * two systems, and the second of them pays it out as a new request or as extra moves. On the
 * second, an entity with a Bonus component becomes the request itself. Only requests of the second
 * route are locked by ApplyBonusLockSystem, which follows their group through its events.
 */
#include "match3/rules/bonus/combo_bonuses.h"

#include "app/options/options.h"
#include "match3/model/level/accumulative_bonus.h"
#include "match3/model/level/game_params.h"
#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/base/state_matchers.h"
#include "match3/rules/locks/lock_system.h"
#include "match3/rules/replace/build_request.h"

namespace calverin {
namespace {

// Holds what both routes share. The Default target type is also what brings a bought combo into
// the group of ApplyBonusLockSystem.
void RequestCrystalReplacement(StateEntity& request, ComboType comboType) {
    request.AddSelectTarget(SelectTargetType::Default);
    AddBuildCombo(request, comboType, /*activate=*/false, /*generateLighting=*/true);
    request.setReplaceElement(true);
}

}  // namespace

AccumulativeBonusAccumulateSystem::AccumulativeBonusAccumulateSystem(const LevelScope& level)
    : ReactiveSystemBase(level.game, AllOf(GameMatcher::Collected, GameMatcher::LightningGenerate)),
      _state(level.state),
      _accumulativeBonus(level.params.accumulativeBonus()) {}

bool AccumulativeBonusAccumulateSystem::Filter(const GameEntity& entity) const {
    return entity.isCollected() && entity.hasLightningGenerate();
}

void AccumulativeBonusAccumulateSystem::DoExecute(const GameEntities& combos) {
    // Lightnings collected outside play are not saved up for later.
    if (!IsInPlay(_state)) {
        return;
    }
    for (const GameEntity& combo : combos) {
        const auto [count, multiplier] = combo.lightningGenerate();
        // A combo with count 3 and multiplier 2 adds 6; a product of zero or less adds nothing.
        if (count * multiplier > 0) {
            _accumulativeBonus->AddLightning(count * multiplier);
        }
    }
}

AccumulativeBonusActivateSystem::AccumulativeBonusActivateSystem(const LevelScope& level)
    : _game(level.game),
      _state(level.state),
      _options(level.gameplayOptions),
      _accumulativeBonus(level.params.accumulativeBonus()),
      _unservedRequests(_state.GetGroup(ActionTypeMatcher(
          ActionType::AccumulativeBonusActivate,
          AllOf(StateMatcher::Action, StateMatcher::FieldIdleAffect).NoneOf(StateMatcher::Target)))) {}

void AccumulativeBonusActivateSystem::Execute() {
    // TryActivate stands last, so it is reached only when the state and the field allow a payout.
    if (!IsGameStateOneOf(_state, GameState::Playing, GameState::OutOfMoves) || !_game.isFieldIdle() ||
        !_accumulativeBonus->TryActivate()) {
        return;
    }
    switch (const AccumulativeBonusType type = _accumulativeBonus->type()) {
        case AccumulativeBonusType::Rainbow:
            return RequestCombo(ComboType::Rainbow);
        case AccumulativeBonusType::Dynamite:
            return RequestCombo(ComboType::Dynamite);
        // Moves need no crystal, so this case makes no replacement request.
        case AccumulativeBonusType::Moves:
            _state.CreateEntity().AddAddMoves(
                {_options.accumulativeBonusMovesCount(), AddMovesSource::AccumulativeBonus});
            return;
        default:
            LogError(Concat("Invalid accumulative bonus type: ", type));
    }
}

// A request that found no crystal may wait for one indefinitely, and the level must be able to go on meanwhile.
void AccumulativeBonusActivateSystem::Cleanup() {
    for (StateEntity& request : _unservedRequests) {
        // The group requires this flag, so clearing it also takes the request out of the group. A
        // request that already has a Target isn't in the group and goes on holding the field.
        request.setFieldIdleAffect(false);
    }
}

void AccumulativeBonusActivateSystem::RequestCombo(ComboType comboType) {
    StateEntity& request = _state.CreateEntity();
    request.AddAction({ActionType::AccumulativeBonusActivate, -1});
    request.setFieldIdleAffect(true);
    request.setDisableAppearAnimation(true);
    RequestCrystalReplacement(request, comboType);
}

void ApplyBonusSystem::DoExecute(const StateEntities& bonuses) {
    for (StateEntity& bonus : bonuses) {
        RequestCrystalReplacement(bonus, bonus.bonus().type);
    }
}

ApplyBonusLockSystem::ApplyBonusLockSystem(const LevelScope& level)
    : _arrivals(GetAnyAnimationGroupById(level.animation, {AnimationId::AddBonus})),
      _idleField(level.game.GetGroup(GameMatcher::FieldIdle)),
      _requests(level.state.GetGroup(SelectTargetMatcher(
          AllOf(StateMatcher::Bonus, StateMatcher::SelectTarget).NoneOf(StateMatcher::Target, StateMatcher::Destroyed),
          SelectTargetType::Default))) {}

void ApplyBonusLockSystem::Initialize() {
    const auto update = Bind<&ApplyBonusLockSystem::UpdateLocks>(this);
    _subscriptions.Add(_arrivals, update, update);
    _subscriptions.Add(_idleField, update, update);
    // AddSelectTarget brings a bought request into the group, and the added event settles its lock
    // there and then, with no wait for a pass.
    _subscriptions.Add(_requests, update, Bind<&ApplyBonusLockSystem::OnRequestLeft>(this));
}

void ApplyBonusLockSystem::UpdateLocks() {
    for (StateEntity& request : _requests) {
        // Either reason locks: on an idle field, one AddBonus animation still holds back every
        // waiting request. When the last one ends, its removal event calls this again and frees
        // them.
        SetLockFlag(request, StateMatcher::SelectTargetLocked, !_arrivals.empty() || _idleField.empty());
    }
}

void ApplyBonusLockSystem::OnRequestLeft(StateEntity& request, const ecs::Component&) {
    // A request leaves the group when it gets a target or is destroyed, among other ways.
    // UpdateLocks no longer visits it then, so a lock left on would never be lifted here.
    SetLockFlag(request, StateMatcher::SelectTargetLocked, false);
}

}  // namespace calverin
