/*
 * Takes a combo from being hit to striking other cells, in steps joined by flags on the entities.
 * A hit becomes ComboActivate, an activation system answers it by marking the combo Collected, and
 * the strikes go out as hit intents: directly for lines and rainbows, through a RadialHit request
 * for bombs and dynamites. Collected also takes the combo out of the activation matchers, which
 * keeps it from going off twice. The notify system watches for both flags together.
 */
#include "match3/rules/combo/activation.h"

#include "base/format.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/state_queries.h"

namespace calverin {
namespace {

/// Combos that were set off and that no animation or swap holds back.
ecs::Matcher<GameEntity> GoingOff() {
    return AllOf(GameMatcher::Position, GameMatcher::ComboActivate)
        .NoneOf(GameMatcher::AnimationLocked, GameMatcher::HitMatchedGridLocked, GameMatcher::Collected,
                GameMatcher::Destroyed);
}

}  // namespace

ComboHitSystem::ComboHitSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.game, AllOf(GameMatcher::Position, GameMatcher::Hit)
                          .AnyOf(GameMatcher::BombCombo, GameMatcher::LineCombo, GameMatcher::DynamiteCombo)
                          .NoneOf(GameMatcher::HitMatchedGridLocked, GameMatcher::Collected, GameMatcher::Destroyed)),
      _state(level.state) {}

// This matcher does not look at AnimationLocked, while GoingOff does. A combo in the middle of an
// animation can therefore take its hit now and go off when the lock is released.
void ComboHitSystem::React(GameEntity& combo) {
    combo.setComboActivate(true);
    combo.RemoveHit();
    _state.CreateEntity().AddHitApplied(combo.position().value);
}

LineComboActivationSystem::LineComboActivationSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, GoingOff().AllOf(GameMatcher::LineCombo)),
      _game(level.game),
      _state(level.state) {}

void LineComboActivationSystem::React(GameEntity& combo) {
    if (!_game.hasField()) {
        return;
    }
    combo.setCollected(true);
    const bool isVertical = combo.lineCombo().effectAxis == Axis2D::Vertical;
    // An axis other than Vertical counts as horizontal, so DirectionsOf is never asked for all
    // four directions here.
    for (const Position step : DirectionsOf(isVertical ? Axis2D::Vertical : Axis2D::Horizontal)) {
        Fire(GetId(combo), combo.position().value, step);
    }
}

// Starts one step away from the origin, so the combo does not strike its own cell. On a field six
// cells wide, a horizontal line at x = 3 strikes 4 and 5 one way, then 2, 1 and 0 the other way.
// Cells with nothing to hit are passed over and do not stop the line.
void LineComboActivationSystem::Fire(int comboId, Position origin, Position step) {
    for (Position cell = origin + step; IsValidPosition(_game, cell); cell = cell + step) {
        const GameEntity* target = GetHittableElementAtPos(_game, cell);
        if (!target) {
            continue;
        }
        StateEntity& intent = CreateHitIntent(_state, cell, HitSourceType::Explosion, comboId);
        // The blocking element still takes its hit; only the cells behind it are spared.
        if (target->isExplosiveWaveBlock()) {
            intent.setExplosiveWaveBlock(true);
            return;
        }
    }
}

ColorExplosionActivationSystem::ColorExplosionActivationSystem(const LevelScope& level)
    : EntityReactiveSystem(
          level.game, AllOf(GameMatcher::RainbowCombo, GameMatcher::ComboActivate)
                          .NoneOf(GameMatcher::HitMatchedGridLocked, GameMatcher::Collected, GameMatcher::Destroyed)),
      _state(level.state),
      _colored(level.game) {}

void ColorExplosionActivationSystem::React(GameEntity& rainbow) {
    // A swap stores the partner's colour on the rainbow beforehand; a rainbow activated without
    // one falls back to counting the board.
    const ElementColor color =
        rainbow.hasComboActivateColor() ? rainbow.comboActivateColor().color : _colored.MostFrequentColor();
    // Also with nothing to strike: a rainbow left activated would hold all falling back for good.
    rainbow.setCollected(true);
    for (const GameEntity* crystal : _colored.TargetsOf(color)) {
        CreateHitIntent(_state, crystal->position().value, HitSourceType::ColorExplosion, GetId(rainbow));
    }
}

RadialExplosionSystem::RadialExplosionSystem(const LevelScope& level)
    : EntityReactiveSystem(level.game, GoingOff().AnyOf(GameMatcher::BombCombo, GameMatcher::DynamiteCombo)),
      _state(level.state) {}

void RadialExplosionSystem::React(GameEntity& combo) {
    combo.setCollected(true);
    // The matcher lets in only bombs and dynamites, so whatever is not a bomb here is a dynamite.
    CreateRadialHit(_state, combo, combo.position().value, combo.isBombCombo() ? HitRadius::Bomb : HitRadius::Dynamite);
}

RadialHitSystem::RadialHitSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, AllOf(StateMatcher::RadialHit, StateMatcher::Source)
                                            .NoneOf(StateMatcher::Destroyed)
                                            .Where([](const StateEntity& request) {
                                                return request.radialHit().radius != HitRadius::None;
                                            })),
      _game(level.game),
      _state(level.state) {}

void RadialHitSystem::React(StateEntity& request) {
    if (!_game.hasField()) {
        LogWarn("Required field component hasn't been found!", "Execute");
        return;
    }
    const auto [center, hitRadius] = request.radialHit();
    const int sourceId = request.source().entityId;
    const GameEntity* source = _game.GetEntityWithId(sourceId);
    if (!source) {
        // A lost source is only reported. The cells around the centre are still struck under its
        // id, and just the direct hit on the source is left out.
        LogWarn(Concat("Radial hit source not found (sourceId: ", sourceId, ", center: ", center, ")"), "Execute");
    }
    const int radius = ToValue(hitRadius);
    if (radius < 1) {
        return;
    }
    // The source is hit directly, while the cells around it get intents that can be held back
    // until the wave arrives.
    if (source) {
        TopDownHit(*source, _game, HitSourceType::Explosion);
    }
    for (const Position cell : GetRadialPositions(center, radius, _game.field().width, _game.field().height)) {
        if (GetHittableElementAtPos(_game, cell)) {
            CreateHitIntent(_state, cell, HitSourceType::Explosion, sourceId).setRadialExplosionWave(true);
        }
    }
    request.setDestroyed(true);
}

ComboActivateNotifySystem::ComboActivateNotifySystem(const LevelScope& level)
    : _goneOff(level.game.GetGroup(AllOf(GameMatcher::ComboActivate, GameMatcher::Collected))),
      _trigger(level.triggers.comboActivateTrigger) {}

void ComboActivateNotifySystem::Initialize() {
    _subscriptions.Add(_goneOff, Bind<&ComboActivateNotifySystem::OnGoneOff>(this));
}

// Activation sets ComboActivate first and Collected later, so the group is entered when the combo
// strikes, not when it is hit.
void ComboActivateNotifySystem::OnGoneOff() {
    _trigger();
}

}  // namespace calverin
