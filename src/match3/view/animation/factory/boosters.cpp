// Boosters, added moves, the comets of the bonus phase and the accumulative bonus.
#include "match3/model/queries/animation_queries.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/board_host.h"
#include "match3/view/effects/animations/accumulative_bonus_animations.h"
#include "match3/view/effects/animations/effect_views.h"
#include "match3/view/effects/animations/moves_animations.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/gameplay_view_settings.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/renderers/trail_renderer.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/animation/tween/easing_component.h"
#include "presentation/animation/tween/path_tween.h"
#include "presentation/scene/bezier/bezier_curve.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "support/prefab/prefab_controller.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

// Flight times in seconds. The host's booster point is the target of both moves flights, but the
// accumulative bonus one starts at its own panel and gets almost three times as long.
constexpr float BOOSTER_MOVES_FLY_TIME = 0.33f;
constexpr float ACCUMULATIVE_BONUS_MOVES_FLY_TIME = 0.93f;
// Path length below which PlaceComet shortens the trail. At this length or above, the trail keeps
// the time it was instantiated with.
constexpr float STANDARD_LENGTH_COMET_TAIL = 10;
constexpr float APPEAR_ANIMATION_DURATION = 0.2f;
constexpr float kCounterStepSeconds = 0.15f;
constexpr float kUsualCometSeconds = 0.4f;
// Lower limit applied after the scaling in PlaceComet, so a very short path still leaves a trail
// that can be seen.
constexpr float kLeastTrailSeconds = 1;
constexpr float kBoosterArrivalDelaySeconds = 0.5f;
// Keep this greater than kHammerEffectOrder: both effects go into EffectLayer::kAnimations, and
// the order is what separates the hammer from its impact.
constexpr int kHammerOrder = 15;
constexpr int kHammerEffectOrder = 14;

// Puts a new comet at the start of its path, turned along it, before the flight tween takes over.
// Needs a comet whose trail renderer is set, since it is dereferenced here.
void PlaceComet(BonusMoveComet& comet, const IBezierCurve& path) {
    const CurvePointTransform start = path.GetPointAndRotation2D(0);
    comet.setPosition(start.position);
    comet.setRotation(start.rotation);
    SetRenderLayer(comet.object(), layers::kUI);

    TrailRenderer& trail = *comet.trailRenderer();
    // Must follow setPosition: a trail records movement, so clearing it earlier would leave a
    // streak from the place of instantiation to the start of the path.
    trail.Clear();
    // Scales the trail time with the path. A trail time of 4 on a path of length 5 becomes 4 * 5 /
    // 10 = 2 seconds; on a path of length 2 it would be 0.8 and is raised to 1.
    if (const float length = path.GetApproximateLength(); length < STANDARD_LENGTH_COMET_TAIL) {
        trail.setTime(std::max(trail.time() * length / STANDARD_LENGTH_COMET_TAIL, kLeastTrailSeconds));
    }
}

}  // namespace

// Resolved again at each call, so the factory keeps no pointer to the host in a field that
// TearDown would have to clear.
IBoardHost& GameplayAnimationFactory::host() const {
    return *Resolve<IBoardHost>();
}

// Shared by both kinds of added moves. The flight is paired with a wait for its own kReady event,
// so the lock can end at that moment instead of lasting as long as the whole animation.
AnimationWithLock GameplayAnimationFactory::CreateMovesFlight(AnimationId effectId, const Vec3& start, float seconds,
                                                              bool playAppear) {
    const Ref<IEventAnimation> flight = Create<AddMovesAnimation>(
        _uiAnimationContainer,
        AddMovesAnimation::Flight{effectId, start, host().gamePanel()->GetApplyBoosterMovesPoint(), seconds,
                                  playAppear});
    return {flight, CreateWaitForEvent(flight, AnimationEvent::kReady)};
}

AnimationWithLock GameplayAnimationFactory::CreateBoosterMovesActivation() {
    // One cell away from the centre of the field along the y axis. fieldView() also does the setup
    // check, which is why this method has none of its own.
    const Vec3 start(fieldView().bounds().center() + Vec2(0, GameplayViewSettings::CELL_SIZE), 0);
    return CreateMovesFlight(AnimationId::BoosterMovesApply, start, BOOSTER_MOVES_FLY_TIME, true);
}

AnimationWithLock GameplayAnimationFactory::CreateAccumulativeBonusMovesActivation() {
    // Needed explicitly, because nothing else in this method goes through fieldView(), and
    // CreateMovesFlight reads _uiAnimationContainer without a check.
    CheckIsSetupCompleted();
    return CreateMovesFlight(AnimationId::AccumulativeBonusMoves,
                             host().accumulativeBonusPanel()->chargeSourcePosition(), ACCUMULATIVE_BONUS_MOVES_FLY_TIME,
                             false);
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateApplyBoosterHammer(Position position) {
    return CreateGameplayEffect(AnimationId::BoosterHammerApply, position, EffectLayer::kAnimations, kHammerOrder)
        ->SetSound(SoundEffect::HammerBoosterApply);
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateApplyBoosterHammerEffect(Position position) {
    return CreateGameplayEffect(AnimationId::HammerApplyEffect, position, EffectLayer::kAnimations, kHammerEffectOrder);
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateApplyBoosterExplosive(Position position) {
    return CreateGameplayEffect(AnimationId::BoosterExplosiveApply, position, EffectLayer::kAnimations)
        ->SetSound(SoundEffect::BoosterExplosiveApply);
}

// The new element stays hidden for half a second, then appears and plays its arrival on itself.
// The lock waits for kReady of that arrival, so it also covers the delay before it.
AnimationWithLock GameplayAnimationFactory::CreateBoosterRainbowReplaceElement(View newView, View oldView) {
    CheckIsSetupCompleted();
    Require(newView, "newView");
    Require(oldView, "oldView");
    // The arrival targets the view itself and not a separate effect prefab, so a view without this
    // component has nothing to play it. Throwing here stops the call before a pooled animation is
    // taken.
    if (!newView->GetComponent<IGameplayAnimatedView>()) {
        throw ArgumentException("New view should be animated");
    }
    const Effect arrival = CreateCustomizable()
                               ->SetTarget(newView)
                               ->SetAnimation(AnimationId::BoosterRainbowApply)
                               ->SetTargetSortingGroup(EffectLayer::kMain, 0);
    // Hiding is a step of the sequence, so the view does not change at the time of this call but
    // when the sequence is played.
    return {InSequence({CreateSetViewActive(newView, false), CreateDelay(kBoosterArrivalDelaySeconds),
                        CreateSetViewActive(newView, true), arrival}),
            CreateWaitForEvent(arrival, AnimationEvent::kReady)};
}

// Here the arrival is a separate effect in the cell, unlike the rainbow booster, where the new
// view plays it itself. The two views therefore never show during it.
Ref<IAnimation> GameplayAnimationFactory::CreateBoosterBombsReplaceElement(View newView, View oldView,
                                                                           Position position) {
    Require(newView, "newView");
    Require(oldView, "oldView");
    const Effect arrival = CreateGameplayEffect(AnimationId::BoosterBombsApply, position, EffectLayer::kAnimations)
                               ->SetSound(SoundEffect::BoosterBombsApply, SoundEffectParams(1));
    // The order matters: the old element stays visible through the delay and goes just before the
    // effect starts, and the new one is shown after the effect has finished.
    return InSequence({CreateSetViewActive(newView, false), CreateDelay(kBoosterArrivalDelaySeconds),
                       CreateSetViewActive(oldView, false), arrival, CreateSetViewActive(newView, true)});
}

// Creates the comet at once and returns its flight with the time by which that flight falls short
// of kUsualCometSeconds. The start delay is not part of this figure. The path passes to the tween,
// while the comet is destroyed by the request made in RequestCometFadeOut.
AnimationWithTime GameplayAnimationFactory::CreateBonusMoveFly(Ref<IBezierCurve> path,
                                                               Ref<IEasingComponent> easingCurve, float delaySeconds) {
    Require(easingCurve, "easingCurve");
    CheckIsSetupCompleted();
    const Ref<BonusMoveComet> comet = Resolve<IPrefabController>()->Instantiate<BonusMoveComet>(
        Asset::GameplayAnimation(AnimationId::BonusMoveActivation, true), _uiAnimationContainer);
    comet->Validate();
    PlaceComet(*comet, *path);
    // A delayed comet stays hidden until the callback below activates it; otherwise it would hang
    // motionless at the start of the path during the delay.
    comet->SetActive(delaySeconds <= 0);

    // Worked out before the path is moved into DoPath below; after that, path must not be read.
    // Speed is constant, so a longer path means a longer flight.
    const float seconds = path->GetApproximateLength() / comet->flySpeed();
    // Activation and sound share one callback after the interval, so the sound starts with the
    // movement and not with the creation of the comet.
    const Ref<Sequence> flight =
        CreateSequence()
            ->AppendInterval(delaySeconds)
            ->AppendCallback(Bind(this,
                                  [this, object = comet->gameObject()] {
                                      object->SetActive(true);
                                      Resolve<IGameplaySoundFactory>()->PlaySoundEffect(
                                          SoundEffect::BonusMoveActivationFly);
                                  }))
            ->Append(SetEase(DoPath(comet->object(), std::move(path), seconds, true), easingCurve));
    // The duration includes the delay: a delay of 0.2 and a flight of 0.3 seconds put the fade at
    // 0.5, when the comet has arrived.
    RequestCometFadeOut(*comet, flight->duration());
    // A flight of 0.3 seconds gives a remainder of 0.1; one of 0.6 would give -0.2 and is clamped
    // to 0.
    return {CreateTweenAnimation(flight), std::max(kUsualCometSeconds - seconds, 0.0f)};
}

// Fades the comet and its trail through an entity of the animation context, so the caller's flight
// does not include the fade. atSeconds counts from the start of the fade sequence, which meets the
// end of the flight if both start together.
void GameplayAnimationFactory::RequestCometFadeOut(BonusMoveComet& comet, float atSeconds) {
    // Both fades are inserted at the same absolute time and so run side by side; appending them
    // would fade the trail after the comet.
    const Ref<Sequence> fade =
        CreateSequence()
            ->Insert(atSeconds, CreateFade(comet.cometRenderer()->object(), 0, comet.fadeTime()))
            ->Insert(atSeconds, CreateFade(comet.trailRenderer()->object(), 0, comet.fadeTime()));
    AnimationEntity& request = _animationContext->CreateEntity();
    request.AddAnimation({.id = AnimationId::FadeOut, .value = CreateTweenAnimation(fade)});
    // Ties the life of the comet to the end of the fade. Nothing else here destroys it, so
    // dropping this would leave a faded object in the container for each bonus move.
    request.AddDestroyOnAnimationComplete({.gameObjects = {comet.gameObject()}});
}

Ref<IAnimation> GameplayAnimationFactory::CreateBonusMoveAppear(View entityView, Position position) {
    SceneObject& view = *Require(entityView, "entityView");
    // The first pair has zero duration and sets scale and alpha to 0 when the sequence starts, so
    // the growth begins from there whatever state the view was in. Each Join runs with the Append
    // before it.
    const Ref<Sequence> growth = CreateSequence()
                                     ->Append(TweenScale(view, 0.0f, 0))
                                     ->Join(CreateFade(view, 0, 0))
                                     ->Append(TweenScale(view, 1.0f, APPEAR_ANIMATION_DURATION))
                                     ->Join(CreateFade(view, 1, APPEAR_ANIMATION_DURATION));
    const Effect flash = CreateGameplayEffect(AnimationId::TurningBonus, position, EffectLayer::kAnimations);
    return InSequence({CreatePlaySoundEffect(SoundEffect::BonusMoveActivationReplace),
                       CreateParallelAnimation({CreateTweenAnimation(growth), flash})});
}

Ref<IAnimation> GameplayAnimationFactory::CreateChangeMoveCounter(Ref<IUIGamePanel> gamePanel, int movesCount,
                                                                  float delaySeconds) {
    CheckIsSetupCompleted();
    return Create<MovesCountAnimation>(std::move(gamePanel), movesCount, delaySeconds);
}

// Counts up on the panel in steps of kCounterStepSeconds. From 10 to 13 it shows 10 at once, then
// 11, 12 and 13 after 0.15, 0.30 and 0.45 seconds. If movesTo is not greater than movesFrom, it
// just shows movesFrom.
Ref<IAnimation> GameplayAnimationFactory::CreateAddMovesAnimation(Ref<IUIGamePanel> gamePanel, int movesFrom,
                                                                  int movesTo) {
    IUIGamePanel* const panel = Require(gamePanel, "gamePanel").get();
    CheckIsSetupCompleted();
    // The lambda holds a plain pointer and so adds no reference of its own to the panel. The count
    // is captured by value, because the loop variable has moved on by the time a callback runs.
    const auto show = [panel](int count) { return Bind(panel, [panel, count] { panel->setMoveCount(count); }); };
    const Ref<Sequence> counting = CreateSequence()->AppendCallback(show(movesFrom));
    for (int count = movesFrom + 1; count <= movesTo; ++count) {
        counting->AppendInterval(kCounterStepSeconds)->AppendCallback(show(count));
    }
    return CreateTweenAnimation(counting);
}

Ref<IAnimation> GameplayAnimationFactory::CreateAccumulateBonusActivation() {
    return Make<AccumulativeBonusActivationAnimation>(
        host().accumulativeBonusPanel(IBoardHost::kBonusPanelCanNotBeFound));
}

// Plays the activation of the panel together with the charge that replaces the element. The
// returned time is taken from the charge, not from the longer of the two animations.
AnimationWithTime GameplayAnimationFactory::CreateAccumulativeBonusReplaceElement(View bonusElementView,
                                                                                  View oldElementView) {
    const auto charge = Create<AccumulativeBonusActivationChargeAnimation>(
        fieldView(), _uiAnimationContainer, std::move(bonusElementView), oldElementView,
        host().accumulativeBonusPanel()->chargeSourcePosition());
    return {CreateParallelAnimation({CreateAccumulateBonusActivation(), charge}), charge->replaceDurationSeconds()};
}

Ref<ILightningFadeAnimation> GameplayAnimationFactory::CreateLightningFade() {
    CheckIsSetupCompleted();
    return autoPoolablePool().Get<LightningFadeAnimation>();
}

Ref<IAnimation> GameplayAnimationFactory::CreateLightningFlyToPanel(Ref<ILightningFadeAnimation> fadeAnimation,
                                                                    Position position) {
    // Keep this first: PointOf goes through fieldView(), which checks the setup before
    // _uiAnimationContainer is read.
    const Vec3 from = PointOf(position);
    return CreatePooled<LightningFlyAnimation>(
        _uiAnimationContainer, std::move(fadeAnimation), from,
        host().accumulativeBonusPanel(IBoardHost::kBonusPanelCanNotBeFound)->position());
}

// Adds the lightning to the panel after the flight has ended. The sequence holds a wait for
// flyAnimation and not the flight itself, so playing the flight is left to the caller.
Ref<IAnimation> GameplayAnimationFactory::CreateAccumulateBonus(Ref<IAnimation> flyAnimation, int lightningCount) {
    CheckIsSetupCompleted();
    return CreateAnimationWaitForAnimation(
        Require(std::move(flyAnimation), "flyAnimation"),
        Make<AccumulateLightningAnimation>(host().accumulativeBonusPanel(IBoardHost::kBonusPanelCanNotBeFound),
                                           lightningCount));
}

}  // namespace calverin
