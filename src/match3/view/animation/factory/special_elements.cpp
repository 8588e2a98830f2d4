// Elements that take the place of others, caskets, portals, the shuffle and the hints.
#include <array>
#include <cmath>

#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/factory/animation_factory_impl.h"
#include "match3/view/animation/moves/swap_hint_animation.h"
#include "match3/view/elements/follower_views.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/animation/tween/easing_component.h"
#include "presentation/animation/tween/path_tween.h"
#include "presentation/scene/bezier/bezier_curve.h"
#include "presentation/scene/elements/casket_tail.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "support/geometry.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

// Builds the animations for replaced elements, casket crystals, portals, the shuffle and the
// hints, mostly by chaining smaller animations in sequence or in parallel. Some steps wait for an
// event of another animation, such as the hit of a charge or the ready signal of an opening.
// Several methods change the views already while building: a new element turns transparent, a
// crystal is shrunk and put at its casket, and a shuffled view is placed on its starting cell.
// Call them only when the views may take on that state, since it does not wait for the animation
// to play.
constexpr float kReplaceSeconds = 0.2f;
// Passed as `endDelay` to CreateReplaceElementAnimation, so it sets the length of the whole
// replacement; the fade itself still takes kReplaceSeconds.
constexpr float kRainbowReplaceSeconds = 0.5f;
constexpr float SHUFFLE_DURATION = 0.5f;

constexpr float CASKET_FLY_SPEED_UNITS_PER_SECOND = 25;
// The window over which the starts of one casket's crystals are spread, not a pause before each of
// them.
constexpr float CASKET_REPLACE_DELAY_SECONDS = 0.25f;
constexpr float CASKET_SCALE_FROM = 0.35f;
constexpr float CASKET_SCALE_TO = 1;
constexpr float CASKET_ROTATE_FROM_DEGREES = 30;
constexpr float CASKET_ROTATE_TO_DEGREES = 0;
constexpr std::array kCasketTailStates{CasketTailState::kWhite, CasketTailState::kBlue, CasketTailState::kGreen};

// Runs during building, so the crystal does not show at full size before its flight starts. The
// tilt depends on the side it flies to, +30 degrees to the left and -30 otherwise, and the flight
// turns it back to 0.
void HideInCasket(const CasketCrystalFlight& flight) {
    const bool fliesLeft = std::abs(GetAngleDegreesXY(flight.fromPosition, flight.toPosition)) > 90;
    SceneObject& crystal = *flight.newElementView;
    crystal.setLocalScale({0, 0, 1});
    crystal.setPosition(flight.fromPosition);
    crystal.setLocalEulerAngles({0, 0, fliesLeft ? CASKET_ROTATE_FROM_DEGREES : -CASKET_ROTATE_FROM_DEGREES});
}

// The speed is fixed, so the duration follows from the length: 10 units take 10 / 25 = 0.4 s.
// Starts are staggered by index: crystal 2 of 5 leaves at 0.25 / 5 * 2 = 0.1 s, and crystal 0 at
// once. `total` is a divisor and must not be 0.
Ref<Sequence> CreateCasketFlight(const CasketCrystalFlight& flight) {
    const float length = flight.curve ? flight.curve->GetApproximateLength()
                                      : glm::distance(Vec2(flight.fromPosition), Vec2(flight.toPosition));
    const float seconds = length / CASKET_FLY_SPEED_UNITS_PER_SECOND;
    const float start = CASKET_REPLACE_DELAY_SECONDS / flight.total * flight.index;
    SceneObject& crystal = *flight.newElementView;
    const Ref<Tween> move =
        flight.curve ? DoPath(crystal, flight.curve, seconds) : TweenMove(crystal, flight.toPosition, seconds);

    const Ref<Sequence> sequence = Make<Sequence>();
    // Until its start the crystal keeps the zero scale from HideInCasket. This zero-length step
    // makes it appear at 0.35, from where the next tween grows it to 1 during the flight.
    InsertScale(*sequence, crystal, start, CASKET_SCALE_FROM, 0);
    sequence->Insert(start, SetEase(TweenScale(crystal, CASKET_SCALE_TO, seconds), flight.easingComponent));
    sequence->Insert(start, SetEase(move, flight.easingComponent));
    return InsertRotation(*sequence, crystal, start, Vec3(0, 0, CASKET_ROTATE_TO_DEGREES), seconds);
}

// The state to return to is read at the moment of this call, so call it while the view still rests
// in its normal place.
BoneFollowerParams FollowAndReturn(const Ref<SceneObject>& view, std::string boneName) {
    return {view, std::move(boneName), false, BoneFollowerOriginalViewParams::Of(*view)};
}

}  // namespace

Ref<IAnimation> GameplayAnimationFactory::CreateReplaceElementAnimation(const View& oldElement, const View& newElement,
                                                                        float endDelay) {
    Require(oldElement, "oldElement");
    SetAlpha(*Require(newElement, "newElement"), 0);
    return CreateTweenAnimation(CreateSequence()
                                    ->Join(TweenScale(*oldElement, 0.0f, kReplaceSeconds))
                                    ->Join(CreateFade(*newElement, 1, kReplaceSeconds))
                                    ->Join(TweenDelay(endDelay)));
}

Ref<IAnimation> GameplayAnimationFactory::CreateBonusReplaceElement(View oldElement, View newElement) {
    return CreateReplaceElementAnimation(oldElement, newElement, 0);
}

AnimationWithLock GameplayAnimationFactory::CreateRainbowComboReplaceElement(View oldElement, View newElement,
                                                                             Position sourcePos, Position targetPos,
                                                                             float delay) {
    Ref<IAnimation> replace = CreateReplaceElementAnimation(oldElement, newElement, kRainbowReplaceSeconds);
    // Views with an animated component also play their own appearance beside the fade.
    // `newElement` can be used without a check, as CreateReplaceElementAnimation has already
    // required it.
    if (newElement->GetComponent<IGameplayAnimatedView>()) {
        replace = CreateParallelAnimation(
            {replace, CreateCustomizable()->SetTarget(newElement)->SetAnimation(AnimationId::Appear)});
    }
    const Ref<IEventAnimation> charge = CreateRainbowActivationCharge(sourcePos, targetPos, delay);
    // The new element is switched off until the charge hits, and only then does the replacement
    // play. The wait is made here, before the charge can run, so the hit cannot come before there
    // is a listener.
    const Ref<IAnimation> reveal =
        InSequence({CreateSetViewActive(newElement, false), CreateWaitForEvent(charge, AnimationEvent::kHit),
                    CreateSetViewActive(newElement, true), replace});
    // The sequence ends with the replacement, and unlike it cannot be left unplayed by a charge that fails.
    return {CreateParallelAnimation({reveal, charge}), CreateWaitForAnimation(reveal)};
}

Ref<IAnimation> GameplayAnimationFactory::CreateCasketCrystalReplaceElement(const CasketCrystalFlight& flight) {
    Require(flight.oldElementView, "oldElementView");
    const View& crystal = Require(flight.newElementView, "newElementView");
    // Must be read before the next line changes the layer; the last step of the sequence restores
    // it.
    const SortingLayer initialLayer = GetSortingLayer(*crystal);
    // Orders from 1 upwards keep the crystals of one casket apart, and leave 0 on this layer to
    // the replacement effect.
    _objectManager.SetSortingGroup(crystal, EffectLayer::kAnimations, flight.index + 1);
    const View tail = TakeCasketTail(*crystal);
    HideInCasket(flight);

    const auto createEffect = [&](AnimationId id, std::string_view layer, int order) {
        return CreateGameplayEffect("CasketReplace", id, EnumName(id), flight.toPosition, layer, order);
    };
    // On landing the crystal drops to the main layer at order 3, just below the burst at 4. The
    // replacement effect carries both elements on its bones, the old one on "Target" and the
    // crystal on "Source".
    const Ref<IAnimation> landing =
        CreateParallelAnimation({CreateSetSortingLayer(crystal, {EffectLayer::kMain, 3}),
                                 createEffect(AnimationId::CasketReplace, EffectLayer::kAnimations, 0)
                                     ->SetBoneFollowers({{flight.oldElementView, "Target"}, {crystal, "Source"}}),
                                 createEffect(AnimationId::CasketReplaceEffect, EffectLayer::kMain, 4)});
    const Ref<IAnimation> opening =
        flight.readyEventDispatcher ? CreateWaitForEvent(flight.readyEventDispatcher, AnimationEvent::kReady) : nullptr;
    // The tail is released only after the landing has played, and the crystal's own layer comes
    // back last, because the landing still needs the crystal at order 3.
    return InSequence({opening, CreateTweenAnimation(CreateCasketFlight(flight)), landing, CreateReleaseView(tail),
                       CreateSetSortingLayer(crystal, initialLayer)});
}

// The tail rides beside the crystal rather than under it, so that it keeps its size while the crystal grows.
GameplayAnimationFactory::View GameplayAnimationFactory::TakeCasketTail(SceneObject& crystal) {
    const View tail = _gameplayViewFactory.GetElementView(Asset::GameplayAnimation("CasketTail", true),
                                                          fieldView().animationContainer(), Vec3(0));
    tail->setPosition(crystal.position());
    tail->setLocalScale(Vec3(1));
    // One of the three states is drawn at random for each crystal, so the tails of one casket may
    // differ or repeat.
    RequireComponent<ICasketTail>(tail)->SetState(RandomGenerator::Shared().GetRandom(kCasketTailStates));
    // The tail is not a child of the crystal and has to be released separately, which
    // CreateCasketCrystalReplaceElement does with CreateReleaseView.
    Follow(Self(&crystal), tail);
    return tail;
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateCasketActivate(View casketView) {
    if (!Require(casketView, "casketView")->GetComponent<IGameplayAnimatedView>()) {
        return nullptr;
    }
    return CreateCustomizable()->SetTarget(casketView)->SetAnimation(AnimationId::Activate);
}

PortalAnimations GameplayAnimationFactory::CreatePortalAnimation(View elementView,
                                                                 Ref<IAnimatedView> portalInAnimatedView,
                                                                 Ref<IAnimatedView> portalOutAnimatedView,
                                                                 Ref<ITask> dispatchReady, Position targetPosition) {
    Require(elementView, "elementView");
    Require(portalInAnimatedView, "portalInAnimatedView");
    Require(portalOutAnimatedView, "portalOutAnimatedView");
    Require(dispatchReady, "dispatchReady");

    // Written out by hand, because reading the view now would give the entry cell. The element is
    // to end on the target cell at scale 1, with the rotation that it has before it sinks.
    const BoneFollowerOriginalViewParams arrived{PointOf(targetPosition), Vec3(1), elementView->eulerAngles(), 1};
    const Effect sink = CreatePortalEffect(AnimationId::ElementIn, elementView->position())
                            ->SetBoneFollowers({{elementView, "Element"}});
    const Effect emerge = CreatePortalEffect(AnimationId::ElementOut, arrived.position)
                              ->SetBoneFollowers({{elementView, "Element", false, arrived}});

    const auto createFlare = [this](const Ref<IAnimatedView>& portal, AnimationId active, AnimationId idle,
                                    AnimationId effect) {
        return CreateParallelAnimation(
            {CreatePlayAnimated(portal, EnumName(active), EnumName(idle)),
             CreatePortalEffect(effect, portal->position())->MarkAsAnimationCanInterrupted()});
    };
    const auto inFlare =
        createFlare(portalInAnimatedView, AnimationId::InActive, AnimationId::InIdle, AnimationId::InActiveEffect);
    const auto outFlare =
        createFlare(portalOutAnimatedView, AnimationId::OutActive, AnimationId::OutIdle, AnimationId::OutActiveEffect);
    // The sink belongs to the element's sequence, and the exit portal merely waits for it, so that
    // portal flares up as the element starts to emerge. The entry flare has no such wait.
    return {InSequence({sink, dispatchReady, emerge}), inFlare, CreateAnimationWaitForAnimation(sink, outFlare)};
}

GameplayAnimationFactory::Effect GameplayAnimationFactory::CreatePortalEffect(AnimationId animationId,
                                                                              const Vec3& point) {
    return CreateEffect(fieldView().animationContainer(), Asset::GameplayElement(ElementType::Portal), point,
                        animationId, GameplayCustomizableAnimation::kNoVariation, EffectLayer::kAnimations);
}

Ref<IAnimation> GameplayAnimationFactory::CreateShuffle(View view, Ref<IAnimationEventDispatcher> readyAnimation,
                                                        Position from, Position to) {
    Require(view, "view");
    if (from == to) {
        throw ArgumentException("Positions 'from' and 'to' should differ.");
    }
    // Done during building, even if the move then waits for the ready event. The tween takes the
    // view on from this cell.
    view->setPosition(PointOf(from));
    const Ref<IAnimation> move = CreateTweenAnimation(TweenMove(*view, PointOf(to), SHUFFLE_DURATION));
    return readyAnimation ? CreateAnimationForEvent(std::move(readyAnimation), AnimationEvent::kReady, move) : move;
}

Ref<IEventAnimation> GameplayAnimationFactory::CreateLabelShuffle() {
    const Vec3 centre(fieldView().background()->GetBounds().center(), 0);
    return CreateGameplayEffect("Shuffle", AnimationId::ShowLabel, "ShowLabel", centre, EffectLayer::kAnimations);
}

Ref<IAnimation> GameplayAnimationFactory::CreateSwapHint(SwapHint hint) {
    return Make<SwapHintAnimation>(_gameplayViewFactory, _objectManager, *this, fieldView(), std::move(hint));
}

Ref<IAnimation> GameplayAnimationFactory::CreateSuperComboSwapHint(const SwapHint& hint) {
    Require(hint.source, "sourceElement");
    Require(hint.target, "targetElement");
    // Horizontal pairs are handled by mirroring and vertical ones by turning. A step of (1, 0)
    // gives scale x = -1 and no rotation; (-1, 0) changes nothing; (0, -1) gives a rotation of -90
    // degrees.
    const Position step = hint.targetPosition - hint.sourcePosition;
    const Vec3 point(Vec2(PointOf(hint.sourcePosition) + PointOf(hint.targetPosition)) / 2.0f, 0);
    // The bone "Right" must lie on the source's cell, and "Left" on the target's.
    const Vec3 rotation(0, 0, step.x == 0 ? 90.0f * step.y : 0);
    const Vec3 scale(step.x > 0 ? -1 : 1, 1, 1);

    // Both loops share the same asset, point, scale and rotation, so the effect lies exactly over
    // the view that carries the elements.
    const auto createLoop = [&](AnimationId id) {
        return CreateCustomizable()
            ->SetTarget(Asset::GameplayAnimation(AnimationId::MoveHint, true), fieldView().animationContainer(), point,
                        scale, rotation)
            ->SetAnimation(id, GameplayCustomizableAnimation::kNoVariation, true, true)
            ->MarkAsAnimationCanInterrupted();
    };
    // Only the first loop moves the elements. FollowAndReturn records their resting state here,
    // before the bones take them, so that they can be put back when the hint ends.
    return CreateParallelAnimation(
        {createLoop(AnimationId::SuperComboHint)
             ->SetBoneFollowers({FollowAndReturn(hint.target, "Left"), FollowAndReturn(hint.source, "Right")}),
         createLoop(AnimationId::SuperComboEffect)->SetTargetSortingGroup(EffectLayer::kAnimations, 4)});
}

}  // namespace calverin
