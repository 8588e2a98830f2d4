/*
 * Times the effects of combos, super combos and radial waves, and holds the elements they hit
 * until the effect gets there. Hit intents are the shared input: they carry a cell and the id of
 * their source, and a system picks its own by that id. The element and its intent then go into one
 * lock, whose end comes from a distance or from an event of another animation. A combo may also
 * leave a start delay for its radial wave, which the wave system takes by the same id, so the
 * delay has to exist before the wave is spread.
 */
#include "match3/view/effects/systems/explosions.h"

#include <algorithm>

#include "match3/model/queries/animation_queries.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/model/queries/marker_queries.h"
#include "match3/view/effects/animations/board_effect.h"
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {
namespace {

constexpr float EXPLOSION_WAVE_ACTIVATE_TIME_SECONDS = 0.0375f;
constexpr float LINE_EXPLOSION_WAVE_START_DELAY_SECONDS = 0.01f;
constexpr float DESTROY_ANIMATION_DELAY_TIME_SECONDS = 0.2f;
constexpr float WHOLE_FIELD_EXPLOSION_WAVE_ACTIVATE_TIME_SECONDS = 0.0375f;
// Used twice for one launch: for the start of the vertical flights and for the hold on the
// elements in their columns. Both uses have to share the value, or hits would land before or after
// the rockets pass.
constexpr float LINE_BOMB_DYNAMITE_VERTICAL_FLY_DELAY_SECONDS = 0.23f;
constexpr float LINE_BOMB_DYNAMITE_VERTICAL_DETONATION_DELAY_SECONDS = 0.1f;

// Waves of this radius or more take the big step time, smaller ones the small step time.
constexpr int RADIAL_EXPLOSION_WAVE_RADIUS_CELLS = 3;
constexpr float RADIAL_EXPLOSION_SMALL_WAVE_STEP_TIME_SECONDS = 0.08334f;
constexpr float RADIAL_EXPLOSION_BIG_WAVE_STEP_TIME_SECONDS = 0.125f;

constexpr float kLaunchWithPrismSpin = -1;

// A rocket needs the start delay plus a fixed time for each unit of distance: a cell 4 away in a
// straight line is reached after 0.01 + 4 * 0.0375 = 0.16 seconds.
float GetRocketSeconds(Position from, Position to) {
    return LINE_EXPLOSION_WAVE_START_DELAY_SECONDS + Distance(from, to) * EXPLOSION_WAVE_ACTIVATE_TIME_SECONDS;
}

/// The ring that the target lies in; a diagonal counts half a ring more.
float StepDistance(Position source, Position target) {
    const int dx = std::abs(target.x - source.x);
    const int dy = std::abs(target.y - source.y);
    return static_cast<float>(std::max(dx, dy)) + (dx == dy ? 0.5f : 0);
}

// The intent is erased from the list as it is found, so it cannot be bound to a second hold. The
// caller has to pass intents that have both a source and a hit position, as both are read
// unchecked.
StateEntity* TakeHitIntentAt(std::vector<StateEntity*>& hitIntents, Position cell, int sourceId) {
    const auto found = std::find_if(hitIntents.begin(), hitIntents.end(), [&](const StateEntity* intent) {
        return intent->source().entityId == sourceId && intent->hitIntent().position == cell;
    });
    if (found == hitIntents.end()) {
        return nullptr;
    }
    StateEntity* const intent = *found;
    hitIntents.erase(found);
    return intent;
}

// Puts the element and its hit intent under the same animation, so that the hit cannot be handled
// while its element is still waiting. A null hitIntent is allowed and leaves just the element
// held.
void HoldBack(AnimationContext& animations, GameEntity& element, StateEntity* hitIntent, AnimationId id,
              Ref<IAnimation> until) {
    animations.CreateEntity().AddAnimation(
        {.id = id,
         .value = std::move(until),
         .gameEntityIds = {GetId(element)},
         .useStandardLock = true,
         .stateEntityIds = hitIntent ? std::vector{GetId(*hitIntent)} : std::vector<int>()});
}

bool HasAnimatedView(const Ref<SceneObject>& view) {
    return view && view->GetComponent<IGameplayAnimatedView>();
}

}  // namespace

// Finds the outermost blocks on either side of the line's own cell. For a horizontal line at (4,2)
// with blocks at (2,2), (1,2), (7,2) and (4,5), min goes to (2,2) and then (1,2), max becomes
// (7,2), and (4,5) is skipped for lying in another row. A side without blocks stays empty.
void SetMinMaxBlockPosition(LineComboFlight& line, const std::vector<Position>& blockPositions) {
    const bool isHorizontal = line.effectAxis == Axis2D::Horizontal;
    const auto along = isHorizontal ? &Position::x : &Position::y;
    const auto across = isHorizontal ? &Position::y : &Position::x;
    line.minBlockPosition = line.maxBlockPosition = std::nullopt;
    for (const Position block : blockPositions) {
        if (block.*across != line.position.*across) {
            continue;
        }
        // Until a block is found, the line's own position is the bound, so a block in that very
        // cell counts for neither side.
        if (block.*along < line.minBlockPosition.value_or(line.position).*along) {
            line.minBlockPosition = block;
        } else if (block.*along > line.maxBlockPosition.value_or(line.position).*along) {
            line.maxBlockPosition = block;
        }
    }
}

ComboDestroyAnimationSystemBase::ComboDestroyAnimationSystemBase(const LevelScope& level,
                                                                 const ecs::Matcher<GameEntity>& matcher)
    : EntityReactiveSystem(level.game, matcher),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _hitIntentGroup(level.state.GetGroup(AllOf(StateMatcher::HitIntent, StateMatcher::Source))) {}

// The caller's query decides which element of a cell counts as hit. Cells where it finds nothing
// are dropped, along with their intents, so a wave block in such a cell does not reach
// GetBlockPositions either.
std::vector<ComboDestroyAnimationSystemBase::Victim> ComboDestroyAnimationSystemBase::GetVictims(
    GameEntity& combo, ElementQuery elementAt) const {
    std::vector<Victim> victims;
    for (StateEntity& intent : _hitIntentGroup) {
        if (intent.source().entityId != GetId(combo)) {
            continue;
        }
        if (GameEntity* element = elementAt(_level.game, intent.hitIntent().position)) {
            victims.push_back({*element, intent});
        }
    }
    return victims;
}

std::vector<Position> ComboDestroyAnimationSystemBase::GetBlockPositions(const std::vector<Victim>& victims) {
    std::vector<Position> blocks;
    for (const Victim& victim : victims) {
        if (victim.hitIntent.isExplosiveWaveBlock()) {
            blocks.push_back(victim.cell());
        }
    }
    return blocks;
}

void ComboDestroyAnimationSystemBase::Hold(const Victim& victim, AnimationId id, Ref<IAnimation> until) {
    HoldBack(_level.animation, victim.element, &victim.hitIntent, id, std::move(until));
}

// The line is taken by value, because its block limits are filled in here for this one flight. The
// combo is held until the arrival, while the flight is registered without ids and holds nothing.
void ComboDestroyAnimationSystemBase::CreateLineComboAnimation(LineComboFlight line,
                                                               const std::vector<Position>& blockPositions,
                                                               GameEntity& combo) {
    SetMinMaxBlockPosition(line, blockPositions);
    const auto [flight, arrival] = _animationFactory.CreateLineComboDestroyEffect(line);
    CreateGameAnimation(_level.animation, AnimationId::ComboDestroy, arrival, {GetId(combo)});
    CreateGameAnimation(_level.animation, AnimationId::ComboDestroy, flight);
}

void ComboDestroyAnimationSystemBase::CreateRainbowAffectedElementAnimations(GameEntity& combo, Position position) {
    for (const Victim& victim : GetVictims(combo, GetHittableElementAtPos)) {
        // The charge is registered as an animation of its own, and the victim waits just for its
        // kHit event. Victims are thus released one by one, as their charges hit, and not when the
        // charges have faded out.
        const Ref<IEventAnimation> charge =
            _animationFactory.CreateRainbowActivationCharge(position, victim.cell(), kLaunchWithPrismSpin);
        _level.animation.CreateEntity().AddAnimation({.id = AnimationId::RainbowActivationCharge, .value = charge});
        Hold(victim, AnimationId::RainbowActivationCharge,
             _animationFactory.CreateWaitForEvent(charge, AnimationEvent::kHit));
    }
}

// Leaves a note for RadialExplosionAnimationSystem, which looks it up by this source id. The id
// has to equal the one that the wave carries, or the wave starts without the delay.
void ComboDestroyAnimationSystemBase::StartWaveAfter(Ref<IAnimation> delay, GameEntity& combo, Position position) {
    _level.animation.CreateEntity().AddRadialExplosionAnimationParam(
        {.delay = std::move(delay), .sourceId = GetId(combo), .position = position});
}

ComboDestroyAnimationSystem::ComboDestroyAnimationSystem(const LevelScope& level)
    : ComboDestroyAnimationSystemBase(
          level,
          AllOf(GameMatcher::ComboActivate, GameMatcher::Collected, GameMatcher::Position, GameMatcher::ViewElement)
              .NoneOf(GameMatcher::SuperCombo, GameMatcher::DestroyAnimationLocked)) {}

void ComboDestroyAnimationSystem::React(GameEntity& combo) {
    // Nothing is locked on the early returns, so a combo without a usable view does not keep its
    // victims waiting.
    if (!combo.viewElement().isCreated) {
        return;
    }
    const Ref<SceneObject> view = GetView(combo, _level.view);
    if (!HasAnimatedView(view)) {
        if (!_level.view.isNonVisual()) {
            LogWarn(Concat("View for combo {", combo, "} not found"));
        }
        return;
    }
    const Position position = combo.position().value;
    const Ref<IEventAnimation> destroy = _animationFactory.CreateComboDestroy(view, GetComboType(combo));
    // The combo is held for its whole destroy animation, whichever branch follows. The branches
    // add the holds on other elements and the effects around them.
    CreateGameAnimation(_level.animation, AnimationId::ComboDestroy, destroy, {GetId(combo)});
    if (combo.isRainbowCombo()) {
        // Set before the charges are created, as their victims leave at different times and the
        // field must not fall in between. Nothing in this system releases it.
        _level.state.setAnimationFieldFallLock(true);
        CreateRainbowAffectedElementAnimations(combo, position);
    } else if (combo.hasLineCombo()) {
        LaunchRockets(combo, destroy);
    } else {
        CreateGameAnimation(_level.animation, AnimationId::ComboDestroy,
                            _animationFactory.CreateRadialDetonationEffect(destroy, position));
        StartWaveAfter(destroy, combo, position);
    }
}

void ComboDestroyAnimationSystem::LaunchRockets(GameEntity& combo, const Ref<IEventAnimation>& destroy) {
    const Position position = combo.position().value;
    const std::vector<Victim> victims = GetVictims(combo, GetHittableElementAtPos);
    for (const Victim& victim : victims) {
        const float seconds = GetRocketSeconds(position, victim.cell());
        // The time runs from the kDestroyed event of the combo's own animation, which is also
        // handed to the flight below. A victim 3 cells away is held for 0.01 + 3 * 0.0375 = 0.1225
        // seconds after that event.
        Hold(victim, AnimationId::ExplosiveWave,
             _animationFactory.CreateDelay(destroy, AnimationEvent::kDestroyed, seconds));
    }
    CreateLineComboAnimation(
        {.position = position, .effectAxis = combo.lineCombo().effectAxis, .comboDestroy = destroy},
        GetBlockPositions(victims), combo);
}

SuperComboDestroyAnimationSystem::SuperComboDestroyAnimationSystem(const LevelScope& level)
    : ComboDestroyAnimationSystemBase(
          level, AllOf(GameMatcher::SuperCombo, GameMatcher::SuperComboActivate, GameMatcher::Collected)
                     .NoneOf(GameMatcher::DestroyAnimationLocked)),
      _explodeGroup(level.state.GetGroup(AllOf(StateMatcher::Action, StateMatcher::Explode))) {}

// The explosion is found by the id of the super combo, and the first match is enough. Without one,
// no victims are held by this step, but the destroy animation below still plays.
void SuperComboDestroyAnimationSystem::React(GameEntity& superCombo) {
    const std::optional<Position> centre = FindCentre(superCombo);
    if (!centre) {
        return;
    }
    for (const StateEntity& explosion : _explodeGroup) {
        if (explosion.action().type == ActionType::Explode && explosion.action().entityId == GetId(superCombo)) {
            CreateAffectedElementAnimations(superCombo, *centre, explosion.explode());
            break;
        }
    }
    CreateDestroyAnimation(superCombo, *centre);
}

// The centre belongs to the source element, not to the super combo entity, which just refers to it
// by id. All three checks have to pass, and a failed one gives an empty result after logging its
// own error, so React does nothing.
std::optional<Position> SuperComboDestroyAnimationSystem::FindCentre(const GameEntity& superCombo) const {
    const GameEntity* source = _level.game.GetEntityWithId(superCombo.superCombo().sourceId);
    if (!source) {
        LogError("Source element not found.");
    } else if (!HasAnimatedView(GetView(source, _level.view))) {
        LogError(Concat("Correct view for source of super combo not found. Source: ", *source));
    } else if (!source->hasPosition()) {
        LogError("Source element has no position.");
    } else {
        return source->position().value;
    }
    return std::nullopt;
}

void SuperComboDestroyAnimationSystem::CreateAffectedElementAnimations(GameEntity& superCombo, Position centre,
                                                                       const ExplodeComponent& explode) {
    // Arms exist just for an explosion with both thickness and radius. Without them, the distance
    // does not matter and the victims share the fixed delay below.
    const bool hasArms = explode.thickness >= 1 && explode.radius >= 1;
    for (const Victim& victim : GetVictims(superCombo, GetMainLayerElementAtPos)) {
        const auto holdFor = [&](AnimationId id, float seconds) {
            Hold(victim, id, _animationFactory.CreateDelay(seconds));
        };
        if (explode.wholeField) {
            // The wave runs over the field by rows, starting with y = 0: that row waits 0.0375
            // seconds, and the row y = 7 waits 8 * 0.0375 = 0.3.
            holdFor(AnimationId::WholeFieldExplosion,
                    static_cast<float>(victim.cell().y + 1) * WHOLE_FIELD_EXPLOSION_WAVE_ACTIVATE_TIME_SECONDS);
        } else if (hasArms && !IsInsideRoughCircle(victim.cell(), centre, explode.radius)) {
            // Outside the round centre the delay grows along the arm. With radius 3, a cell 5 away
            // in a straight line waits (5 + 1) * 0.0375 = 0.225 seconds.
            holdFor(AnimationId::ExplosiveWave,
                    (Distance(centre, victim.cell()) + 1) * EXPLOSION_WAVE_ACTIVATE_TIME_SECONDS);
        } else {
            holdFor(AnimationId::RadialExplosion, DESTROY_ANIMATION_DELAY_TIME_SECONDS);
        }
    }
}

void SuperComboDestroyAnimationSystem::CreateDestroyAnimation(GameEntity& superCombo, Position centre) {
    using enum SuperComboType;
    switch (const SuperComboType type = superCombo.superCombo().superComboType) {
        case LineLine:
            return LaunchCross(superCombo, centre);
        case LineBomb:
            return LaunchWideCross(superCombo, centre, SoundEffect::SuperComboLineBombApply);
        case LineDynamite:
            return LaunchWideCross(superCombo, centre, SoundEffect::SuperComboLineDynamiteApply);
        case BombBomb:
            return Detonate(superCombo, centre, AnimationId::BombBomb, SoundEffect::DynamiteComboApply);
        case BombDynamite:
            return Detonate(superCombo, centre, AnimationId::BombDynamite, SoundEffect::DynamiteComboApply);
        case DynamiteDynamite:
            return Detonate(superCombo, centre, AnimationId::DynamiteDynamite,
                            SoundEffect::SuperComboDynamiteDynamiteApply);
        case RainbowRainbow:
        case RainbowLine:
        case RainbowBomb:
        case RainbowDynamite:
            _level.state.setAnimationFieldFallLock(true);
            CreateGameAnimation(_level.animation, AnimationId::ComboDestroy,
                                _animationFactory.CreateRainbowSuperComboFlash(centre), {GetId(superCombo)});
            // The other rainbow pairs get their flash and the fall lock here, but no charges.
            if (type == RainbowRainbow) {
                CreateRainbowAffectedElementAnimations(superCombo, centre);
            }
            return;
        case None:
            return;
    }
}

std::vector<Position> SuperComboDestroyAnimationSystem::CreateLineAffectedElementAnimations(GameEntity& superCombo,
                                                                                            Position centre,
                                                                                            float verticalDelay) {
    const std::vector<Victim> victims = GetVictims(superCombo, GetMainLayerElementAtPos);
    for (const Victim& victim : victims) {
        // The centre column and its two neighbours are those that the vertical rockets sweep, so
        // their cells wait for the later launch. With a delay of 0.23, the cell 3 above the centre
        // waits 0.23 + 0.1225 = 0.3525 seconds, and the cell 3 to the side just 0.1225.
        const float delay = std::abs(victim.cell().x - centre.x) <= 1 ? verticalDelay : 0;
        Hold(victim, AnimationId::ExplosiveWave,
             _animationFactory.CreateDelay(delay + GetRocketSeconds(centre, victim.cell())));
    }
    return GetBlockPositions(victims);
}

// Both flights get the full block list, since SetMinMaxBlockPosition drops the blocks off their
// line. The sound is given to one of them, so that it is asked for once.
void SuperComboDestroyAnimationSystem::LaunchCross(GameEntity& superCombo, Position centre) {
    const std::vector<Position> blocks = CreateLineAffectedElementAnimations(superCombo, centre, 0);
    CreateLineComboAnimation(
        {.position = centre, .effectAxis = Axis2D::Horizontal, .soundEffect = SoundEffect::SuperComboLineLineApply},
        blocks, superCombo);
    CreateLineComboAnimation({.position = centre, .effectAxis = Axis2D::Vertical}, blocks, superCombo);
}

void SuperComboDestroyAnimationSystem::LaunchWideCross(GameEntity& superCombo, Position centre,
                                                       SoundEffect soundEffect) {
    // The victims are held once for the whole cross, before the six flights are created, and the
    // blocks found on the way serve all six.
    const std::vector<Position> blocks =
        CreateLineAffectedElementAnimations(superCombo, centre, LINE_BOMB_DYNAMITE_VERTICAL_FLY_DELAY_SECONDS);
    const auto launchThree = [&](Axis2D axis, Position side, const Ref<IAnimation>& delay, SoundEffect sound) {
        // For a centre at (4,4), the horizontal call covers the rows 3, 4 and 5, and the vertical
        // one the columns 3, 4 and 5. Only the middle flight carries the sound, which would
        // otherwise be requested three times.
        for (const Position position : {centre - side, centre + side, centre}) {
            CreateLineComboAnimation({.position = position,
                                      .effectAxis = axis,
                                      .delayAnimation = delay,
                                      .sortingOrder = AnimationSortingLayerOrder::kLineSuperCombo,
                                      .soundEffect = position == centre ? sound : SoundEffect::None},
                                     blocks, superCombo);
        }
    };
    launchThree(Axis2D::Horizontal, Position::down(), nullptr, soundEffect);
    launchThree(Axis2D::Vertical, Position::right(), RequestDelay(LINE_BOMB_DYNAMITE_VERTICAL_FLY_DELAY_SECONDS),
                SoundEffect::None);
    // The round part in the middle has its own, shorter wait and is spread later by
    // RadialExplosionAnimationSystem, under the id of the super combo.
    StartWaveAfter(RequestDelay(LINE_BOMB_DYNAMITE_VERTICAL_DETONATION_DELAY_SECONDS), superCombo, centre);
}

// Leaves no start delay behind, unlike LaunchWideCross, so TakeStartDelay finds none from here for
// the wave of this super combo.
void SuperComboDestroyAnimationSystem::Detonate(GameEntity& superCombo, Position centre, AnimationId animationId,
                                                SoundEffect soundEffect) {
    CreateGameAnimation(_level.animation, AnimationId::ComboDestroy,
                        _animationFactory.CreateSuperComboRadialDetonationEffect(centre, animationId, soundEffect),
                        {GetId(superCombo)});
}

// The delay is registered as an animation without ids, so it holds nothing itself, and the same
// object can be shared by several flights that must start together.
Ref<IAnimation> SuperComboDestroyAnimationSystem::RequestDelay(float seconds) {
    const Ref<IAnimation> delay = _animationFactory.CreateDelay(seconds);
    CreateGameAnimation(_level.animation, AnimationId::None, delay);
    return delay;
}

RadialExplosionAnimationSystem::RadialExplosionAnimationSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state, {AllOf(StateMatcher::RadialHit, StateMatcher::Source),
                                       AllOf(StateMatcher::Explode, StateMatcher::Action)}),
      _level(level),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _radialExplosionParamGroup(level.animation.GetGroup(
          AllOf(AnimationMatcher::RadialExplosionAnimationParam).NoneOf(AnimationMatcher::Destroyed))),
      _hitIntentGroup(level.state.GetGroup(AllOf(StateMatcher::HitIntent, StateMatcher::Source))) {}

// Delays that no wave has taken are dropped here, so they cannot slip into a later wave of the
// same source.
void RadialExplosionAnimationSystem::Cleanup() {
    MarkDestroyed(_radialExplosionParamGroup);
}

// An explosion with radius 0 makes no wave. The component checks also guarantee what ReadWave
// reads: a source with a radial hit, an action with an explosion.
bool RadialExplosionAnimationSystem::Filter(const StateEntity& entity) const {
    return (entity.hasRadialHit() && entity.hasSource()) ||
           (entity.hasExplode() && entity.explode().radius > 0 && entity.hasAction());
}

void RadialExplosionAnimationSystem::DoExecute(const StateEntities& explosions) {
    // One list is shared by the waves of this pass. When two waves of the same source cover a
    // cell, the second cannot bind the intent that the first has taken.
    std::vector<StateEntity*> unboundHitIntents = _hitIntentGroup.entities().ToVector();
    for (const StateEntity& explosion : explosions) {
        if (const std::optional<Wave> wave = ReadWave(explosion)) {
            Spread(*wave, unboundHitIntents);
        }
    }
}

// A radial hit names its centre and source directly. For a super combo, the centre comes from the
// source element, but the id stays that of the super combo, as its hit intents and start delay are
// filed under it. Explosions of anything else give no wave, without a warning.
std::optional<RadialExplosionAnimationSystem::Wave> RadialExplosionAnimationSystem::ReadWave(
    const StateEntity& explosion) const {
    if (explosion.hasRadialHit()) {
        return Wave{explosion.radialHit().center, ToValue(explosion.radialHit().radius), explosion.source().entityId};
    }
    const int superComboId = explosion.action().entityId;
    const GameEntity* superCombo = _level.game.GetEntityWithId(superComboId);
    if (!superCombo || !superCombo->hasSuperCombo()) {
        return std::nullopt;
    }
    const GameEntity* source = _level.game.GetEntityWithId(superCombo->superCombo().sourceId);
    if (!source || !source->hasPosition()) {
        LogWarn("Super combo source not found.");
        return std::nullopt;
    }
    return Wave{source->position().value, explosion.explode().radius, superComboId};
}

Ref<IAnimation> RadialExplosionAnimationSystem::TakeStartDelay(int sourceId) {
    for (AnimationEntity& param : _radialExplosionParamGroup) {
        if (param.radialExplosionAnimationParam().sourceId == sourceId) {
            // Marking the entity takes it out of the group, which excludes destroyed ones, so a
            // second wave of this source does not get the same delay.
            param.setDestroyed(true);
            return param.radialExplosionAnimationParam().delay;
        }
    }
    return nullptr;
}

void RadialExplosionAnimationSystem::Spread(const Wave& wave, std::vector<StateEntity*>& unboundHitIntents) {
    const Ref<IAnimation> start = TakeStartDelay(wave.sourceId);
    const float stepSeconds = wave.radius < RADIAL_EXPLOSION_WAVE_RADIUS_CELLS
                                  ? RADIAL_EXPLOSION_SMALL_WAVE_STEP_TIME_SECONDS
                                  : RADIAL_EXPLOSION_BIG_WAVE_STEP_TIME_SECONDS;
    const Position size = GetFieldSize(_level.game);
    std::vector<Position> cells = GetRadialPositions(wave.center, wave.radius, size.x, size.y);
    ExcludeSpacePosition(_level.game, cells);

    for (const Position cell : cells) {
        // Ring 1 starts with no extra wait, and a diagonal lags half a step. With radius 3, the
        // cell (2,2) away from the centre waits (2.5 - 1) * 0.125 = 0.1875 seconds.
        const float seconds = (StepDistance(wave.center, cell) - 1) * stepSeconds;
        if (GameEntity* element = GetHittableElementAtPos(_level.game, cell)) {
            StateEntity* hitIntent = TakeHitIntentAt(unboundHitIntents, cell, wave.sourceId);
            // A missing intent is reported, but the element is still held below, so its timing
            // stays in line with the wave.
            if (!hitIntent) {
                LogWarn(Concat("HitIntent at ", cell, " not found (sourceEntityId: ", wave.sourceId, ")"));
            }
            HoldBack(_level.animation, *element, hitIntent, AnimationId::RadialExplosion,
                     _animationFactory.CreateDelay(start, seconds));
        }
        // The slot effect is created for empty cells as well, and shares start and seconds with
        // the hold, so that an element is released as the wave shows up in its cell.
        CreateGameAnimation(_level.animation, AnimationId::RadialExplosion,
                            _animationFactory.CreateRadialSlotEffect(start, cell, seconds));
    }
}

ExplosionWaveDamageEffectSystem::ExplosionWaveDamageEffectSystem(const LevelScope& level)
    : EntityReactiveSystem(level.state, StateMatcher::HitApplied),
      _animations(level.animation),
      _animationFactory(level.Shared<IGameplayAnimationFactory>()),
      _processedWaveHits(
          level.state.GetGroup(AllOf(StateMatcher::HitIntent, StateMatcher::Source, StateMatcher::IntentProcessed,
                                     StateMatcher::RadialExplosionWave))) {}

void ExplosionWaveDamageEffectSystem::React(StateEntity& hit) {
    const Position cell = hit.hitApplied().position;
    // The cell is copied into the lambda, and position alone is compared, so a hit from another
    // source in the same cell also counts.
    const auto isHere = [cell](const StateEntity& intent) { return intent.hitIntent().position == cell; };
    // Asks whether any processed wave intent lies here, not how many, so one applied hit gives one
    // effect even where several waves overlap.
    if (_processedWaveHits.entities().Any(isHere)) {
        CreateGameAnimation(_animations, AnimationId::RadialExplosionEffect,
                            _animationFactory.CreateRadialDestroyingElementEffect(cell));
    }
}

}  // namespace calverin
