/*
 * Carries out one character's walk, turn or loop switch as a task. A walk drops the node
 * underfoot, then a coroutine takes one waypoint at a time from the path, steps towards it each
 * frame and succeeds once the last is reached. A 3D view turns gradually along the way, while any
 * other view gets a new direction only when a waypoint is taken. Setup has to come before
 * execution, and each coroutine holds a reference to its own task while it is suspended. The loop
 * tasks look the view up only when they run.
 */
#include "story/script/character_view/character_view_tasks.h"

#include "app/time/frame_clock.h"
#include "platform/scene/rotation.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/transform_util.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"

namespace calverin {
namespace {

/// Turns `from` by the share `t` of the angle to `to`, and changes its length in proportion.
Vec3 InterpolateSpherically(const Vec3& from, const Vec3& to, float t) {
    constexpr float kEpsilon = 1e-5f;
    t = Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so plain interpolation takes over.
    if (t == 1 || fromLength < kEpsilon || toLength < kEpsilon) {
        return Lerp(from, to, t);
    }
    const Vec3 start = from / fromLength;
    const Vec3 end = to / toLength;
    const Vec3 normal = glm::cross(start, end);
    const float sine = glm::length(normal);
    // For parallel or opposite vectors the cross product vanishes and gives no axis; the division
    // by `sine` below would be meaningless.
    if (sine < kEpsilon) {
        return Lerp(from, to, t);
    }
    const float angle = std::atan2(sine, glm::dot(start, end)) * t;
    // Rodrigues' rotation, whose third term drops out because the axis is perpendicular to
    // `start`. From (1, 0, 0) to (0, 2, 0) at a share of 0.5, the direction turns by 45 degrees
    // and the length becomes 1.5.
    const Vec3 direction = start * std::cos(angle) + glm::cross(normal / sine, start) * std::sin(angle);
    return direction * Lerp(fromLength, toLength, t);
}

/// By the shorter way.
Quat InterpolateNormalized(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // the other sign lies nearer.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

/// The signed degrees to turn between two yaws. A turn up to a greater yaw is made only if it is clearly the shorter.
float YawToTurn(float from, float to) {
    constexpr float kFullTurn = 360;
    constexpr float kBias = 30;
    const float direct = to - from;
    if (direct > 0) {
        // The bias moves the limit from 180 to 165 degrees: a rise of 160 stays 160, since 190 is
        // not above 200, while one of 170 becomes -190, since 200 is above 190.
        return direct + kBias > kFullTurn - direct ? direct - kFullTurn : direct;
    }
    return -direct > kFullTurn + direct ? direct + kFullTurn : direct;
}

}  // namespace

void Gait::CheckSpeed() const {
    // The negated comparison refuses NaN as well as zero and negative speeds.
    if (!(speedMultiply > 0)) {
        throw ArgumentOutOfRangeException("speedMultiply");
    }
}

void CharacterMoveTask::Setup(Ref<IIsoCharacterView> view, std::vector<PathNodeData> path, Ref<IIsoWorld> isoWorld,
                              Ref<IIsoNavigationComponent> navigation, Vec2 toPosition, Gait gait) {
    _path = RequireNotEmpty(std::deque(path.begin(), path.end()), "path");
    gait.CheckSpeed();
    _view = Require(std::move(view), "view");
    _isoWorld = Require(std::move(isoWorld), "isoWorld");
    _navigation = Require(std::move(navigation), "navigation");
    _toPosition = toPosition;
    _gait = std::move(gait);
    _is3D = IsA<IIsoCharacter3DView>(_view);
    SetupComplete();
}

void CharacterMoveTask::DoExecuteIfSetup() {
    // If the node underfoot was the only one, there is nothing to walk: the task ends at once, on
    // the exact target if one was given.
    _path.pop_front();
    if (!_path.empty()) {
        _routine = StartCoroutine(Move());
        return;
    }
    if (hasTarget()) {
        _view->setIsoPosition({_toPosition, 0});
    }
    Succeed();
}

void CharacterMoveTask::DoInterrupt() {
    // A stopped coroutine does not reach its own ending, so the walk loop has to be switched off
    // here.
    CharacterStepTask::DoInterrupt();
    EndWalkAnimation();
}

std::string CharacterMoveTask::GetTracePrefix() const {
    return Concat(typeName(), " <", _view ? _view->name() : "", ">");
}

Routine CharacterMoveTask::Move() {
    const Ref<CharacterMoveTask> self = Self(this);
    if (_gait.isPlayAnimation) {
        _view->MoveStart(_gait.animation, _gait.speedMultiply);
    }
    TakeNextWaypoint();
    for (int frame = 0; frame < MAX_ITERATIONS; ++frame) {
        if (_path.empty() && distanceToWaypoint() <= MIN_FINAL_POINT_DISTANCE) {
            break;
        }
        // At most one waypoint is taken per frame, and only while nodes remain, because
        // `NextPosition` reads the front of the path.
        if (!_path.empty() && distanceToWaypoint() <= MIN_CHANGE_POINT_DISTANCE) {
            TakeNextWaypoint();
        }
        Step();
        co_await NextFrame();
    }
    // Removes the gap that the distance check tolerates and puts the height at 0.
    _view->setIsoPosition({_waypoint, 0});
    EndWalkAnimation();
    Succeed();
}

// Nodes at (1, 0), (2, 0) and (2, 1) give the waypoints (1.5, 0), (2, 0.5) and then (2, 1), or
// `_toPosition` in place of the last. The path must not be empty.
Vec2 CharacterMoveTask::NextPosition() {
    const Vec2 position = NavigationUtil::GetPositionByNode(*_navigation, _path.front(), *_view);
    _path.pop_front();
    if (_path.empty()) {
        return hasTarget() ? _toPosition : position;
    }
    return (position + NavigationUtil::GetPositionByNode(*_navigation, _path.front(), *_view)) / 2.0f;
}

void CharacterMoveTask::TakeNextWaypoint() {
    _waypoint = NextPosition();
    if (_is3D) {
        return;
    }
    const IsoDirection direction = _isoWorld->GetDirection(_view->isoPosition(), {_waypoint, 0});
    if (direction != _view->isoDirection()) {
        _view->setIsoDirection(direction);
    }
}

void CharacterMoveTask::Step() {
    const float distance = distanceToWaypoint();
    // On the waypoint there is no way to go, nor to face; a step would divide by the distance.
    if (distance == 0) {
        return;
    }
    const float seconds = _timeManager.deltaTimeSeconds();
    const Vec3 from = _view->isoPosition();
    const Vec3 to(_waypoint, from.z);
    // The share is this frame's travel over the distance left: speed 5, multiplier 1 and 0.02
    // seconds make 0.1, which is 0.2 of a remaining 0.5. The share is clamped to 1, so a long
    // frame cannot overshoot.
    _view->setIsoPosition(
        InterpolateSpherically(from, to, seconds * _view->speedMove() * _gait.speedMultiply / distance));
    if (_is3D) {
        const Quat ahead = TransformUtil::RotationByIsoAngle(TransformUtil::IsoPointsTo3DRotation(from, to));
        // Here `speedRotation` scales the share of the remaining turn, so the turn slows as it
        // nears its end; `Turn` reads the same value as radians per second.
        _view->setRotation(InterpolateNormalized(_view->rotation(), ahead, seconds * _view->speedRotation()));
    }
}

void CharacterMoveTask::EndWalkAnimation() {
    if (_gait.isPlayAnimation) {
        _view->MoveEnd();
    }
}

void CharacterRotateTask::Setup(Ref<IIsoCharacterView> view, const Quat& toRotation) {
    _view = Require(std::move(view), "view");
    _toRotation = toRotation;
    SetupComplete();
}

void CharacterRotateTask::DoExecuteIfSetup() {
    if (IsA<IIsoCharacter2DView>(_view)) {
        _view->setRotation(_toRotation);
        Succeed();
    } else if (IsA<IIsoCharacter3DView>(_view)) {
        _routine = StartCoroutine(Turn());
    } else {
        throw InvalidOperationException("View does not implement IIsoCharacter2DView or IIsoCharacter3DView");
    }
}

Routine CharacterRotateTask::Turn() {
    const Ref<CharacterRotateTask> self = Self(this);
    const float turn = YawToTurn(ToEuler(_view->rotation()).y, ToEuler(_toRotation).y);
    const float sign = turn > 0 ? 1 : -1;
    const float speed = _view->speedRotation() * kRadiansToDegrees;
    float turned = 0;
    int steps = 0;
    do {
        const float degrees = speed * _timeManager.deltaTimeSeconds();
        // At speed 5 and 0.02 seconds a frame, each step is about 5.73 degrees, so a turn of 90
        // takes 16 steps.
        turned += degrees;
        _view->setRotation(_view->rotation() * FromEuler({0, degrees * sign, 0}));
        co_await NextFrame();
    } while (turned < std::abs(turn) && ++steps < MAXIMUM_COUNTER_VALUE);
    // Only the yaw was turned, in whole steps; this removes the overshoot and sets pitch and roll
    // too.
    _view->setRotation(_toRotation);
    Succeed();
}

void CharacterAnimTask::Setup(Ref<ICharacter> character) {
    _character = Require(std::move(character), "character");
    SetupComplete();
}

void CharacterAnimTask::DoExecuteIfSetup() {
    if (const Ref<IIsoCharacterView> view = FindCharacterView(_sceneViewController.view(), _character->uid())) {
        Animate(*view);
    }
    Succeed();
}

void CharacterApplyAnimTask::Setup(Ref<ICharacter> character, Ref<IEntityAnimation> animation) {
    // Stored before the base setup, which marks the task as ready. It may be null, which ends the
    // loop that the script started earlier.
    _animation = std::move(animation);
    CharacterAnimTask::Setup(std::move(character));
}

}  // namespace calverin
