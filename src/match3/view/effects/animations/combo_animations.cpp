/*
 * Plays a rocket that flies along a line, a charge that spirals from one cell to another, and the
 * swap of two elements that form a super combo. Each is given its data in `Setup`, builds child
 * animations when executed, and dispatches an event once the board may react, while visuals can
 * still be running. The rocket and the charge borrow a view from the factory and release it on
 * arrival, or in `OnComplete` if they are stopped earlier. The spiral is computed in closed form
 * from time, so its end is known before it starts.
 */
#include "match3/view/effects/animations/combo_animations.h"

#include <cmath>
#include <numbers>

#include "base/require_enum.h"
#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/core/sorting_layers.h"
#include "match3/view/animation/gameplay_animation_factory.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "match3/view/scene/field_view.h"
#include "platform/tween/value_tweens.h"
#include "presentation/skeletal/manual_update_animation.h"
#include "support/random/random_generator.h"

namespace calverin {
namespace {

constexpr float FLY_SPEED = 24.999998f;
constexpr float SPARKS_STEP = 4;
constexpr float SMOKE_STEP = 1.5f;
constexpr float ROCKET_SIZE = 5;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float RAINBOW_INITIAL_ROTATION = kFullTurn / 4;
constexpr float RAINBOW_ROTATION_SPEED = -17.453293f;
constexpr float CHARGE_INITIAL_RADIAL_POS = 0.35f;
constexpr float CHARGE_INITIAL_RADIAL_SPEED = 7;
constexpr float CHARGE_RADIAL_ACCELERATION = 12;
constexpr float CHARGE_BASE_ANGULAR_OFFSET_ABS = kFullTurn / 4;
constexpr float CHARGE_ADDED_ANGULAR_SPEED_ABS = 2.6179938f;
constexpr float CHARGE_ANGULAR_ACCELERATION_ABS = 1.7453293f;
constexpr float CHARGE_ROTATION_INTERP_TIME_DELTA = 0.005f;

Asset LineComboTemplate() {
    return Asset::GameplayAnimation(AnimationId::LineComboAnimation, true);
}

// The way covered under constant acceleration. It serves for the radius in view units and for the
// angles in radians alike.
float Travel(float speed, float acceleration, float time) {
    return (speed + acceleration * time / 2) * time;
}

// The inverse of `Travel` for the radius. A distance of 5.35 leaves a way of 5, and (sqrt(49 + 2 *
// 12 * 5) - 7) / 12 = (13 - 7) / 12 = 0.5 seconds; back again, (7 + 12 * 0.5 / 2) * 0.5 = 5. The
// distance must not be below the initial radius, which the caller sees to.
float GetChargeTravelTime(float distance) {
    constexpr float kSpeed = CHARGE_INITIAL_RADIAL_SPEED;
    const float way = distance - CHARGE_INITIAL_RADIAL_POS;
    return (std::sqrt(kSpeed * kSpeed + 2 * CHARGE_RADIAL_ACCELERATION * way) - kSpeed) / CHARGE_RADIAL_ACCELERATION;
}

/// Until the prism's arm next points that way: more than 0, and at most one turn.
float GetTimeUntilArmPointsAt(float angle) {
    // The arm starts pointing up and turns clockwise, a full turn in about 0.36 seconds. For angle
    // 0 the modulo gives three quarters of a turn, which leaves one quarter, or 0.09 seconds. For
    // straight up it gives 0, and so a whole turn of waiting, not none.
    return (kFullTurn - glm::mod(angle - RAINBOW_INITIAL_ROTATION, kFullTurn)) / -RAINBOW_ROTATION_SPEED;
}

}  // namespace

void LineComboRocketFlyAnimation::Setup(IFieldView& fieldView, IRandomGenerator& randomGenerator,
                                        const Flight& flight) {
    // With no direction there would be no line to fly along, and `GetTarget` would take its
    // default branch, which is meant for a flight to the top.
    RequireNotNone(flight.direction, "direction");
    _fieldView = &fieldView;
    _randomGenerator = &randomGenerator;
    _flight = flight;
    SetupComplete();
}

void LineComboRocketFlyAnimation::DoExecuteIfSetup() {
    _startPosition = _fieldView->FieldPointToView(_flight.position);
    _rocket = _viewFactory.GetElementView(LineComboTemplate(), _fieldView->animationContainer(), _startPosition);
    _rocket->setEulerAngles(GetRotation(0));
    _rocket->setLocalScale(GetScale(1));
    _objectManager.SetSortingGroup(_rocket, EffectLayer::kAnimations, _flight.sortingOrder);
    RequireComponent<IGameplayAnimatedView>(_rocket)->Play("Rocket", 1, true);

    const Vec3 target = GetTarget();
    // The duration follows from the distance, with the speed scaled like the field. Because of the
    // easing this speed is the average, not the one at each moment.
    const Ref<Tween> move =
        TweenBetween<Vec3>(_startPosition, target, Bind<&LineComboRocketFlyAnimation::MoveTo>(this),
                           glm::distance(_startPosition, target) / (FLY_SPEED * _fieldView->scale()));
    // Counts the rocket itself. Each puff, spark or block effect adds one, and the animation ends
    // when the count is back at 0. It has to be set before the tween can call `MoveTo`, which
    // starts such effects.
    _partsRunning = 1;
    ExecuteChildTask(_animationFactory.CreateTweenAnimation(move->SetEase(Ease::InOutSine)),
                     Bind<&LineComboRocketFlyAnimation::OnArrived>(this));
}

void LineComboRocketFlyAnimation::OnComplete() {
    // Normally the rocket has been released on arrival, and the call below finds nothing. It
    // matters when the flight is stopped on its way.
    BoardEffect::OnComplete();
    Release(_rocket);
}

Vec3 LineComboRocketFlyAnimation::GetTarget() const {
    // A block ends the flight on its cell. Otherwise the rocket goes on past the edge of the
    // screen by its own size, so that it is out of sight before it is released.
    if (_flight.blockPosition) {
        return _fieldView->FieldPointToView(*_flight.blockPosition);
    }
    const Rect& screen = _flight.screenBounds;
    const Vec3& start = _startPosition;
    switch (_flight.direction) {
        case Direction2D::Left:
            return {screen.x - ROCKET_SIZE, start.y, start.z};
        case Direction2D::Right:
            return {screen.xMax() + ROCKET_SIZE, start.y, start.z};
        case Direction2D::Bottom:
            return {start.x, screen.y - ROCKET_SIZE, start.z};
        default:
            return {start.x, screen.yMax() + ROCKET_SIZE, start.z};
    }
}

// The template is drawn for a flight to the left.

Vec3 LineComboRocketFlyAnimation::GetScale(float vertical) const {
    const bool isMirrored = _flight.direction == Direction2D::Bottom || _flight.direction == Direction2D::Right;
    return {isMirrored ? -1 : 1, vertical, 1};
}

Vec3 LineComboRocketFlyAnimation::GetRotation(float addedDegrees) const {
    // A quarter turn clockwise makes the leftward drawing point up. Mirrored first, as for the
    // bottom, it points right and the same turn sends it down.
    const bool isVertical = _flight.direction == Direction2D::Top || _flight.direction == Direction2D::Bottom;
    return {0, 0, addedDegrees - (isVertical ? 90 : 0)};
}

void LineComboRocketFlyAnimation::MoveTo(Vec3 point) {
    _rocket->setPosition(point);
    const float distance = glm::distance(_startPosition, point);
    // The stored distance is replaced at once, so the next call carries on from here. Both trails
    // below use the same pair of distances.
    const float before = std::exchange(_distanceFlown, distance);
    const auto forEachStep = [&](float step, void (LineComboRocketFlyAnimation::*leave)(const Vec3&)) {
        // Visits each multiple of the step passed since the last call, however far the rocket
        // leapt. With a step of 1.5, going from 2 to 5 starts at k = 2 and leaves marks at 3 and
        // 4.5. At distance 0 the loop does not run, so the division is never by zero. The phase is
        // checked each time because a child that fails at once can end the whole animation.
        for (float k = std::trunc(before / step) + 1; k * step <= distance && isWorkingPhase(); ++k) {
            (this->*leave)(glm::mix(_startPosition, point, k * step / distance));
        }
    };
    if (_flight.leavesTrail) {
        forEachStep(SMOKE_STEP, &LineComboRocketFlyAnimation::PuffSmoke);
        forEachStep(SPARKS_STEP, &LineComboRocketFlyAnimation::ThrowSparks);
    }
}

void LineComboRocketFlyAnimation::PuffSmoke(const Vec3& point) {
    // Counted even when the point is off the screen, so the pattern depends on the distance flown
    // alone. It repeats every four puffs: Smoke1, Smoke2, then both again upside down.
    const int number = _countSmokes++;
    if (_flight.screenBounds.Contains(Vec2(point))) {
        PlayEffect(number % 2 == 0 ? "Smoke1" : "Smoke2", point, number % 4 < 2 ? 1 : -1, 0, _flight.sortingOrder);
    }
}

void LineComboRocketFlyAnimation::ThrowSparks(const Vec3& point) {
    if (_flight.screenBounds.Contains(Vec2(point))) {
        // The generator is asked only for points on the screen, so how many numbers a flight draws
        // depends on the screen bounds.
        PlayEffect("Sparks", point, 1, static_cast<float>(_randomGenerator->Next(360)), _flight.sortingOrder);
    }
}

void LineComboRocketFlyAnimation::PlayEffect(std::string_view name, const Vec3& point, float verticalScale,
                                             float addedDegrees, int order) {
    ++_partsRunning;
    ExecuteChildTask(_animationFactory.CreateCustomizable()
                         ->SetTarget(LineComboTemplate(), _fieldView->animationContainer(), point,
                                     GetScale(verticalScale), GetRotation(addedDegrees))
                         ->SetAnimation(name)
                         ->SetTargetSortingGroup(EffectLayer::kAnimations, order),
                     Bind<&LineComboRocketFlyAnimation::OnPartEnded>(this));
}

void LineComboRocketFlyAnimation::OnArrived(const TaskResult& result) {
    if (!isWorkingPhase()) {
        return;
    }
    Release(_rocket);
    // The block effect is counted before the rocket's own part is taken off at the end. The other
    // way round, the count could reach 0 and complete the animation before the effect had begun.
    if (_flight.blockPosition) {
        PlayEffect("Blocked", GetTarget(), 1, 0, AnimationSortingLayerOrder::kExplosionWaveBlock);
    }
    // Sent on arrival, without waiting for the smoke and sparks still playing.
    DispatchEvent(AnimationEvent::kReady);
    OnPartEnded(result);
}

void LineComboRocketFlyAnimation::OnPartEnded(const TaskResult& result) {
    // A failed part ends everything at once with its error; otherwise the result of the last part
    // is passed on. Parts that end after that are ignored.
    if (isWorkingPhase() && (--_partsRunning == 0 || result.error())) {
        CompleteByChild(result);
    }
}

void RainbowActivationChargeAnimation::Setup(IFieldView& fieldView, Position source, Position target, float delay) {
    _fieldView = &fieldView;
    _sourceCell = source;
    _targetCell = target;
    _delay = delay;
    SetupComplete();
}

void RainbowActivationChargeAnimation::DoExecuteIfSetup() {
    _source = _fieldView->FieldPointToView(_sourceCell);
    const Vec2 way(_fieldView->FieldPointToView(_targetCell) - _source);
    // The lower limit keeps the time above zero, which the division below needs, even if both
    // cells are the same.
    const float seconds = GetChargeTravelTime(std::max(glm::length(way), 2 * CHARGE_INITIAL_RADIAL_POS));
    const float turn = CHARGE_BASE_ANGULAR_OFFSET_ABS +
                       Travel(CHARGE_ADDED_ANGULAR_SPEED_ABS, CHARGE_ANGULAR_ACCELERATION_ABS, seconds);
    // Solves `Travel` for the speed that covers the whole turn in the given time. For 0.5 seconds
    // the turn is 1.571 + 1.309 + 0.218 = 3.098 radians, and the speed 6.196 - 0.436 = 5.76.
    // Starting that much behind the target's direction, the charge points exactly at it when the
    // radius is reached.
    _chargeAngularSpeed = turn / seconds - CHARGE_ANGULAR_ACCELERATION_ABS * seconds / 2;
    _chargeAngularPos = std::atan2(way.y, way.x) - turn;

    const Ref<Sequence> flight =
        Make<Sequence>()
            ->AppendInterval(_delay < 0 ? GetTimeUntilArmPointsAt(_chargeAngularPos) : _delay)
            ->AppendCallback(Bind<&RainbowActivationChargeAnimation::Launch>(this))
            ->Append(TweenBetween<float>(0, seconds, Bind<&RainbowActivationChargeAnimation::Update>(this), seconds));
    ExecuteChildTask(_animationFactory.CreateTweenAnimation(flight),
                     Bind<&RainbowActivationChargeAnimation::OnArrived>(this));
}

void RainbowActivationChargeAnimation::OnComplete() {
    BoardEffect::OnComplete();
    Release(_chargeView);
}

Vec3 RainbowActivationChargeAnimation::GetChargePosition(float time) const {
    const float radius =
        CHARGE_INITIAL_RADIAL_POS + Travel(CHARGE_INITIAL_RADIAL_SPEED, CHARGE_RADIAL_ACCELERATION, time);
    const float angle = _chargeAngularPos + Travel(_chargeAngularSpeed, CHARGE_ANGULAR_ACCELERATION_ABS, time);
    return {_source.x + radius * std::cos(angle), _source.y + radius * std::sin(angle), 0};
}

void RainbowActivationChargeAnimation::Launch() {
    _chargeView = _viewFactory.GetElementView(Asset::GameplayAnimation(AnimationId::RainbowActivationCharge, false),
                                              _fieldView->animationContainer(), GetChargePosition(0));
    _objectManager.SetSortingGroup(_chargeView, EffectLayer::kAnimations, {});
    // Turns the new view along its path at once, without waiting for the tween's first step.
    Update(0);
}

void RainbowActivationChargeAnimation::Update(float time) {
    const Vec3 point = GetChargePosition(time);
    // The heading is taken from a point slightly later on the path. This also works at the very
    // end, since the formula goes on beyond the arrival.
    const Vec3 heading = GetChargePosition(time + CHARGE_ROTATION_INTERP_TIME_DELTA) - point;
    _chargeView->setPosition(point);
    _chargeView->setEulerAngles({0, 0, glm::degrees(std::atan2(heading.y, heading.x))});
}

void RainbowActivationChargeAnimation::OnArrived(const TaskResult& /*result*/) {
    if (!isWorkingPhase()) {
        return;
    }
    Release(_chargeView);
    // The hit is reported before the explosion, which only prolongs the animation.
    DispatchEvent(AnimationEvent::kHit);
    ExecuteChildTaskAndComplete(
        _animationFactory.CreateCustomizable()
            ->SetTarget(Asset::GameplayAnimation(AnimationId::TurningBonus, true), _fieldView->animationContainer(),
                        _fieldView->FieldPointToView(_targetCell))
            ->SetAnimation(AnimationId::TurningBonus)
            ->SetTargetSortingGroup(EffectLayer::kAnimations,
                                    AnimationSortingLayerOrder::kRainbowActivationChargeExplosion));
}

void SuperComboSwapAnimation::Setup(IFieldView& fieldView, Side source, Side target) {
    Require(source.view, "sourceView");
    Require(target.view, "targetView");
    _fieldView = &fieldView;
    _source = std::move(source);
    _target = std::move(target);
    SetupComplete();
}

void SuperComboSwapAnimation::DoExecuteIfSetup() {
    // The templates are drawn with the source's cell on the left.
    const Position step = _target.position - _source.position;
    // A step of (1, 0) needs no change and (-1, 0) is mirrored by the scale. A step of (0, 1)
    // turns the template by -90 degrees, so its right end points down, and (0, -1) turns it up.
    const Vec3 rotation(0, 0, step.x == 0 ? -90 * step.y : 0);
    const Vec3 scale(step.x < 0 ? -1 : 1, 1, 1);
    // The effects stand halfway between the two cells, hence the division by two further on.
    const Vec2 ends(_fieldView->FieldPointToView(_source.position) + _fieldView->FieldPointToView(_target.position));
    const auto createEffect = [&](const std::string& templateName, AnimationId animationId) {
        return _animationFactory.CreateCustomizable()
            ->SetTarget(Asset::GameplayAnimation(templateName, true), _fieldView->animationContainer(),
                        Vec3(ends / 2.0f, 0), scale, rotation)
            ->SetAnimation(animationId);
    };

    _objectManager.SetSortingGroup(_source.view, EffectLayer::kAnimations, AnimationSortingLayerOrder::kSwapLeading);
    _objectManager.SetSortingGroup(_target.view, EffectLayer::kAnimations, AnimationSortingLayerOrder::kSwapFollowing);
    const auto swap = createEffect("SuperComboApply", AnimationId::SuperComboAppear)
                          ->SetBoneFollowers({{_target.view, "Left"}, {_source.view, "Right"}});
    // Two rainbows have a sound of their own, and one rainbow with anything else has another.
    // Without a rainbow no sound is set here.
    if (_source.isRainbow || _target.isRainbow) {
        swap->SetSound(_source.isRainbow && _target.isRainbow ? SoundEffect::SuperComboRainbowRainbowApply
                                                              : SoundEffect::SuperComboRainbowPlusApply);
    }
    // Tied to the swap alone: the glow runs beside it and may outlast it, but the board need not
    // wait for that.
    swap->AddOnCompleteCallback(Bind<&SuperComboSwapAnimation::OnSwapEnded>(this));
    const auto glow = createEffect("SuperComboAppearEffect", AnimationId::SuperComboAppearEffect)
                          ->SetTargetSortingGroup(EffectLayer::kAnimations, AnimationSortingLayerOrder::kSwapEffect);
    ExecuteChildTaskAndComplete(_animationFactory.CreateParallelAnimation({swap, glow}));
}

void SuperComboSwapAnimation::OnSwapEnded() {
    if (isWorkingPhase()) {
        DispatchEvent(AnimationEvent::kReady);
    }
}

}  // namespace calverin
