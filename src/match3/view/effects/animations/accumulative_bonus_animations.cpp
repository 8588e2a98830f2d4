/*
 * Plays both directions of the accumulative bonus. On the way in, a flight borrows a lightning
 * from the view factory, hands it to a fade and moves it along a curve; the fade later lets its
 * particles die and gives the view back. The panel then animates the count that it has gained. On
 * the way out, the panel plays its activation, and a charge carries the new element over the
 * panels to its cell. Flight and fade share one view, so the fade has to be played or disposed
 * after the flight.
 */
#include "match3/view/effects/animations/accumulative_bonus_animations.h"

#include <cmath>

#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/effects/animations/effect_views.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/gameplay_view_settings.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "platform/render/renderers/particle_system.h"
#include "presentation/animation/tween/common_tweens.h"
#include "presentation/animation/tween/path_tween.h"
#include "presentation/scene/bezier/bezier_path.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {
namespace {

constexpr float FADE_HEAD_SECONDS = 0.15f;
constexpr float FLY_SOUND_DURATION = 0.3f;

constexpr float ASCENT_TIME_SECONDS = 0.65f;
constexpr float DESCENT_TIME_PER_CELL_SECONDS = 0.065f;
constexpr float ZENITH_CIRCLE_RADIUS_MODIFIER = 2;
constexpr float ZENITH_CIRCLE_X_DELTA_MODIFIER = -0.4f;
constexpr float ACCUMULATIVE_BONUS_APPLY_SOUND_DURATION = 0.1f;
constexpr float INITIAL_SCALE = 1.25f;
constexpr float ZENITH_SCALE = 2.2f;

/// Darts a sixth of the way, hangs there, and then glides on.
float EaseLightning(float time, float duration, float overshoot) {
    // With an overshoot of 1.7 the value climbs to 0.17 during the first tenth of the time and
    // stays there until 0.4. The exponential then takes over at expm1(-0.2) / expm1(-3), about
    // 0.19, and stands near 0.70 at a share of 0.7. From the full duration on the result is
    // exactly 1, which puts the lightning on its target.
    const float share = time / duration;
    if (share <= 0.4f) {
        return overshoot * std::min(share, 0.1f);
    }
    return share < 1 ? std::expm1(1 - 3 * share) / std::expm1(-3.0f) : 1;
}

Ref<IBezierCurve> CreateLightningPath(const Vec3& from, const Vec3& to) {
    // The handles are written as offsets from their point, but the curve takes them as positions,
    // hence the additions.
    const auto key = [](const Vec3& point, Vec2 arriving, Vec2 leaving) {
        return BezierPoint(point, point + Vec3(arriving, 0), point + Vec3(leaving, 0));
    };
    // The middle point depends on the start alone, one unit to the left and two above, so the
    // lightning first swings up and away wherever the target is.
    return Make<BezierCurve>(std::vector{key(from, {0, -0.4f}, {0, 0.4f}),
                                         key({from.x - 1, from.y + 2, 0}, {0.2f, 0}, {-0.5f, -0.1f}),
                                         key(to, {0.6f, 0.1f}, {-0.3f, -0.1f})});
}

/// On a circle about a point behind the panel, in the direction of the target.
Vec3 GetChargeZenith(const Vec3& source, const Vec3& target, float firstColumnX) {
    // With the source at x = -4 and the first column at -2, the gap is 2, the radius 4 and the
    // centre's x -2 - 4 - 0.8 = -6.8. A target level with the source then gives a zenith at x =
    // -2.8, short of the column by 0.4 of the gap. Higher or lower targets slide the zenith along
    // the circle.
    const float gap = firstColumnX - source.x;
    const float radius = gap * ZENITH_CIRCLE_RADIUS_MODIFIER;
    const Vec3 centre(firstColumnX - radius + gap * ZENITH_CIRCLE_X_DELTA_MODIFIER, source.y, 0);
    const float angle = std::atan2(target.y - centre.y, target.x - centre.x);
    return centre + radius * Vec3(std::cos(angle), std::sin(angle), 0);
}

}  // namespace

void LightningFadeAnimation::Setup(View lightning, Ref<ParticleSystem> particleSystem,
                                   Ref<AccumulativeBonusLightning> behaviour) {
    _lightning = Require(std::move(lightning), "lightning");
    _particleSystem = Require(std::move(particleSystem), "particleSystem");
    _behaviour = Require(std::move(behaviour), "behaviour");
    MarkAsCanInterrupted();
}

void LightningFadeAnimation::DoExecute() {
    // The flight hands its lightning over only once it has started and found the parts that it
    // needs, so a fade may well be played with nothing to fade.
    if (!_lightning) {
        Succeed();
        return;
    }
    // Two delays run side by side: the head vanishes early, while the effect lasts as long as the
    // particles already in the air. `Stop` comes before the second delay, as that one is meant for
    // particles that are no longer being added to.
    ExecuteChildTask(_animationFactory.CreateDelay(FADE_HEAD_SECONDS), Bind<&LightningFadeAnimation::HideHead>(this));
    _particleSystem->Stop();
    ExecuteChildTaskAndComplete(_animationFactory.CreateDelay(_particleSystem->RemainingLifetime()));
}

void LightningFadeAnimation::HideHead() {
    // The sparks may die out before the head's delay has passed, and by then the fade is over and
    // the view may be gone.
    if (isWorkingPhase()) {
        _behaviour->HideHead();
    }
}

void LightningFadeAnimation::DoManagedDispose() {
    Release(_lightning);
    _particleSystem = nullptr;
    _behaviour = nullptr;
}

void LightningFlyAnimation::Setup(View uiAnimationContainer, Ref<ILightningFadeAnimation> fadeAnimation,
                                  const Vec3& from, const Vec3& to) {
    _fadeAnimation = Require(std::move(fadeAnimation), "fadeAnimation");
    _uiAnimationContainer = Require(std::move(uiAnimationContainer), "uiAnimationContainer");
    _from = from;
    _to = to;
    MarkAsCanInterrupted();
    SetupComplete();
}

void LightningFlyAnimation::DoExecuteIfSetup() {
    // Kept in a local because the flight never owns it for long: it goes to the fade below, or
    // back to the pool if the template lacks a part.
    View lightning = _viewFactory.GetElementView(
        Asset::GameplayAnimation(AnimationId::AccumulativeBonusLightning, true), _uiAnimationContainer, _from);
    const auto particles = lightning->GetComponentInChildren<ParticleSystem>(Inactive::Include);
    const auto behaviour = lightning->GetComponent<AccumulativeBonusLightning>();
    if (!particles || !behaviour) {
        LogError(Concat("Lightning object is configured incorrectly!", particles ? "" : "\nParticle system not found.",
                        behaviour ? "" : "\nAccumulativeBonusLightning not found."),
                 "DoExecute");
        Release(lightning);
        // A badly built template costs only the effect: the flight still succeeds, so whatever
        // waits for it goes on.
        Succeed();
        return;
    }
    RaiseOverPanels(lightning, _uiAnimationContainer, UIAnimationSortingLayerOrder::AccumulativeBonusLightning);
    // A view from the pool starts afresh, with its head and without the sparks of its last flight.
    lightning->SetActive(false);
    lightning->SetActive(true);
    // Done before the flight begins, so that an interrupted flight leaves the lightning with
    // someone who will release it.
    _fadeAnimation->Setup(lightning, particles, behaviour);

    const Ref<Sequence> flight = Make<Sequence>();
    flight->Insert(0, DoPath(*lightning, CreateLightningPath(_from, _to), flyTimeSeconds, true)
                          ->SetEase(Tween::CustomEase(&EaseLightning)));
    flight->InsertCallback(FLY_SOUND_DURATION, Bind(this, [this] {
                               _soundFactory.PlaySoundEffect(SoundEffect::AccumulativeBonusAddLightnings);
                           }));
    ExecuteChildTaskAndComplete(_animationFactory.CreateTweenAnimation(flight, nullptr, true));
}

// Only references are dropped here. The lightning itself belongs to the fade by now.
void LightningFlyAnimation::DoManagedDispose() {
    _uiAnimationContainer = nullptr;
    _fadeAnimation = nullptr;
}

AccumulateLightningAnimation::AccumulateLightningAnimation(Ref<IUIAccumulativeBonus> bonusPanel, int count)
    : _bonusPanel(std::move(bonusPanel)), _count(count) {
    MarkAsCanInterrupted();
}

void AccumulateLightningAnimation::DoExecute() {
    // The panel runs its own animation and reports back. This task can be interrupted in the
    // meantime, and a late report must not complete it a second time.
    _bonusPanel->AnimateAddLightning(_count, Bind(this, [this] {
                                         if (isWorkingPhase()) {
                                             Succeed();
                                         }
                                     }));
}

AccumulativeBonusActivationAnimation::AccumulativeBonusActivationAnimation(Ref<IUIAccumulativeBonus> bonusPanel)
    : _bonusPanel(std::move(bonusPanel)) {}

void AccumulativeBonusActivationAnimation::DoExecute() {
    _bonusPanel->PlayActivationAnimation(Bind(this, [this] {
        if (isWorkingPhase()) {
            Succeed();
        }
    }));
}

using ChargeAnimation = AccumulativeBonusActivationChargeAnimation;

void ChargeAnimation::Setup(IFieldView& fieldView, View uiAnimationContainer, View bonusElementView,
                            const View& oldElementView, const Vec3& chargeSourcePosition) {
    _uiAnimationContainer = Require(std::move(uiAnimationContainer), "uiAnimationContainer");
    _bonusElementView = Require(std::move(bonusElementView), "bonusElementView");
    _baseAnimationContainer = fieldView.animationContainer();
    _chargeSourcePosition = chargeSourcePosition;
    _chargeTargetPosition = Require(oldElementView, "oldElementView")->position();
    // All three points are fixed here and not at the start, because `replaceDurationSeconds` is
    // computed from them and can then be asked before the charge is played. An old element that
    // moves afterwards does not shift the landing.
    _chargeZenithPosition =
        GetChargeZenith(chargeSourcePosition, _chargeTargetPosition, fieldView.FieldPointToView(Position::zero()).x);
    SetupComplete();
}

// The ascent takes a fixed time, the descent depends on the distance from the zenith. Four cells
// give 0.65 + 4 * 0.065 = 0.91 seconds. The burst after the landing is not counted.
float ChargeAnimation::replaceDurationSeconds() const {
    return ASCENT_TIME_SECONDS + descentSeconds();
}

float ChargeAnimation::descentSeconds() const {
    const float cells = glm::distance(_chargeTargetPosition, _chargeZenithPosition) / GameplayViewSettings::CELL_SIZE;
    return cells * DESCENT_TIME_PER_CELL_SECONDS;
}

void ChargeAnimation::DoExecuteIfSetup() {
    // Parent and sorting layer have to be noted before `RaiseOverPanels` changes them. The stored
    // parent also tells `OnComplete` that the element was lifted at all.
    _bonusElementContainer = Self(_bonusElementView->parent());
    _bonusElementSortingLayer = GetSortingLayer(*_bonusElementView);
    RaiseOverPanels(_bonusElementView, _uiAnimationContainer, UIAnimationSortingLayerOrder::AccumulativeBonusElement);

    _effect = _viewFactory.GetElementView(Asset::GameplayAnimation(AnimationId::AccumulativeBonus, true),
                                          _uiAnimationContainer, _chargeSourcePosition);
    RaiseOverPanels(_effect, _uiAnimationContainer, UIAnimationSortingLayerOrder::AccumulativeBonusCharge);
    RequireComponent<IGameplayAnimatedView>(_effect)->PlayLoop("Fly");

    const Ref<Sequence> flight = Make<Sequence>();
    // Both travels start together and share points, scales and easing, which keeps the element
    // inside the charge all the way.
    flight->Insert(0, CreateTravel(*_effect));
    flight->Insert(0, CreateTravel(*_bonusElementView));
    flight->InsertCallback(ACCUMULATIVE_BONUS_APPLY_SOUND_DURATION,
                           Bind(this, [this] { _soundFactory.PlaySoundEffect(SoundEffect::AccumulativeBonusApply); }));
    ExecuteChildTask(_animationFactory.CreateTweenAnimation(flight), Bind<&ChargeAnimation::OnLanded>(this));
}

Ref<Tween> ChargeAnimation::CreateTravel(SceneObject& object) const {
    // Takes effect while the sequence is being built, so the object is at the panel before the
    // first step of the tween.
    object.setLocalScale(Vec3(INITIAL_SCALE));
    object.setPosition(_chargeSourcePosition);
    // The ease is set on the whole leg, so scale and position advance by the same share: up from
    // 1.25 to 2.2, then down to 1 on the cell.
    const auto leg = [&](float scale, const Vec3& to, float seconds, Ease ease) {
        return Make<Sequence>()
            ->Append(TweenScale(object, scale, seconds))
            ->Join(TweenMove(object, to, seconds))
            ->SetEase(ease);
    };
    return Make<Sequence>()
        ->Append(leg(ZENITH_SCALE, _chargeZenithPosition, ASCENT_TIME_SECONDS, Ease::InQuad))
        ->Append(leg(1, _chargeTargetPosition, descentSeconds(), Ease::InCubic));
}

void ChargeAnimation::PutOnBoard(const View& view, int order) {
    SetRenderLayer(*view, layers::kDefault);
    _objectManager.SetParent(view, _baseAnimationContainer);
    _objectManager.SetSortingGroup(view, EffectLayer::kAnimations, order);
}

// From here on the board's own effects have to sort against the charge, so both views leave the
// panels' layer before the burst plays on the charge's view.
void ChargeAnimation::OnLanded() {
    if (isWorkingPhase()) {
        PutOnBoard(_bonusElementView, AnimationSortingLayerOrder::kAccumulativeBonusElement);
        PutOnBoard(_effect, AnimationSortingLayerOrder::kAccumulativeBonusCharge);
        ExecuteChildTaskAndComplete(
            _animationFactory.CreateCustomizable()->SetTarget(_effect)->SetAnimation(AnimationId::Appear));
    }
}

void ChargeAnimation::OnComplete() {
    BoardEffect::OnComplete();
    // Empty if the charge never started, and then the element was not touched. Otherwise
    // everything is put back, even after a flight cut short halfway. Position and scale come last,
    // to overwrite whatever the flight and the change of parent did to them.
    if (_bonusElementContainer) {
        SetRenderLayer(*_bonusElementView, layers::kDefault);
        _objectManager.SetParent(_bonusElementView, _bonusElementContainer);
        _objectManager.SetSortingLayer(_bonusElementView, _bonusElementSortingLayer);
        _bonusElementView->setPosition(_chargeTargetPosition);
        _bonusElementView->setLocalScale(Vec3(1));
    }
    Release(_effect);
}

}  // namespace calverin
