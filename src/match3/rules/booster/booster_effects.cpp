/*
 * Carries a booster from the moment it is aimed to its effect on the board. Setting the target
 * flag makes the strike system remember the element, the lock system holds that element while the
 * animation refers to it, and the strike follows on the first Execute that finds no lock. Each
 * strike comes with a SpendBooster entity. Passive boosters take another way: they wait in the
 * state context and are turned into requests before play is requested.
 */
#include "match3/rules/booster/booster_effects.h"

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"
#include "match3/rules/booster/booster_choice.h"
#include "match3/rules/replace/build_request.h"

namespace calverin {

ApplyBoosterLockSystem::ApplyBoosterLockSystem(const LevelScope& level)
    : LockSystem(GetAnyAnimationGroupById(level.animation,
                                          {AnimationId::BoosterHammerApply, AnimationId::BoosterExplosiveApply})),
      _game(level.game) {}

void ApplyBoosterLockSystem::SetLocked(AnimationEntity& animation, const ecs::Component& component, bool value) {
    for (const int id : GetReferencedIds<GameEntity>(animation, component)) {
        GameEntity* target = _game.GetEntityWithId(id);
        // A target that is already destroyed takes no new lock, but a lock set earlier is still
        // released on it.
        if (target && !(value && target->isDestroyed())) {
            SetLockFlag(*target, GameMatcher::ApplyBoosterLocked, value);
        }
    }
}

void BoosterStrikeSystem::Initialize() {
    _subscriptions.Add(_game.GetGroup(_targetFlag), Bind<&BoosterStrikeSystem::OnAimed>(this));
}

void BoosterStrikeSystem::Execute() {
    // An unlocked target is struck in this same pass, so the lock has to be set before Execute
    // runs.
    if (!_target || _target->isApplyBoosterLocked()) {
        return;
    }
    GameEntity& target = *std::exchange(_target, nullptr);
    GameEntity& spending = _game.CreateEntity();
    spending.setSpendBooster(true);
    if (target.isEnabled()) {
        target.SetFlag(_targetFlag, false);
        Strike(target);
    } else {
        // The element is gone, so the spending entity takes the remembered cell and stands in as
        // the origin.
        spending.AddPosition(_cell);
        Strike(spending);
    }
}

BoosterStrikeSystem::BoosterStrikeSystem(GameContext& game, GameMatcher targetFlag)
    : _game(game), _targetFlag(targetFlag) {}

void BoosterStrikeSystem::OnAimed(GameEntity& target, const ecs::Component&) {
    _target = &target;
    _cell = target.position().value;
}

ApplyBoosterHammerSystem::ApplyBoosterHammerSystem(const LevelScope& level)
    : BoosterStrikeSystem(level.game, GameMatcher::ApplyBoosterHammer) {}

void ApplyBoosterHammerSystem::Strike(GameEntity& origin) {
    TopDownHit(origin, _game, HitSourceType::Hammer);
}

ExplosiveActivationSystem::ExplosiveActivationSystem(const LevelScope& level)
    : BoosterStrikeSystem(level.game, GameMatcher::ApplyBoosterExplosive), _state(level.state) {}

void ExplosiveActivationSystem::Strike(GameEntity& origin) {
    CreateRadialHit(_state, origin, origin.position().value, HitRadius::Explosive);
}

PassiveBoosterApplySystem::PassiveBoosterApplySystem(const LevelScope& level) : _state(level.state) {}

void PassiveBoosterApplySystem::Execute() {
    if (!IsGameStateOneOf(_state, GameState::PassiveBoosters)) {
        return;
    }
    // Each booster branch removes its own component, so a later pass falls through to the next
    // one. With moves and two bombs waiting, the first pass adds the moves, the second requests
    // two bomb combos, and a later one requests play.
    if (_state.hasPassiveBoosterMoves()) {
        const int count = _state.passiveBoosterMoves().movesCount;
        _state.RemovePassiveBoosterMoves();
        _state.CreateEntity().AddAddMoves(count, AddMovesSource::PassiveBooster);
    } else if (_state.isPassiveBoosterRainbow()) {
        _state.setPassiveBoosterRainbow(false);
        RequestCombos(ComboType::Rainbow, 1);
    } else if (_state.hasPassiveBoosterBombs()) {
        const int count = _state.passiveBoosterBombs().comboCount;
        _state.RemovePassiveBoosterBombs();
        RequestCombos(ComboType::Bomb, count);
    } else if (!IsMovesAdding(_state)) {
        // Reached only when no booster is waiting and no moves are still being added.
        RequestPlaying(_state);
    }
}

void PassiveBoosterApplySystem::RequestCombos(ComboType type, int count) {
    for (int i = 0; i < count; ++i) {
        StateEntity& request = _state.CreateEntity();
        request.AddAction(ActionType::PassiveBoosterApply, -1);
        request.setReplaceElement(true);
        AddBuildCombo(request, type, false, true);
        request.setDisableAppearAnimation(true);
        request.AddSelectTarget(SelectTargetType::Default);
    }
}

}  // namespace calverin
