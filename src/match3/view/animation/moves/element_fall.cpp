/*
 * Moves an element along a list of waypoints in steps: a tweened run over the cells before the
 * next portal, or a teleport through it. TakeNextStep chooses the step, and each finished one
 * drops the front waypoint and comes back to it, until a single waypoint is left and the element
 * lands. AddTargetPosition may lengthen the path meanwhile, and restarts a run under way from
 * where the view is. The speed reached carries over from step to step, and at the landing it sets
 * the size of the bounce.
 */
#include "match3/view/animation/moves/element_fall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/feature/common_task_factory.h"
#include "localization/lang.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/gameplay_view_settings.h"
#include "match3/view/sound/gameplay_sound_factory.h"
#include "platform/tween/transform_tweens.h"
#include "support/random/random_generator.h"

namespace calverin {

namespace ElementFallAnimationHelper {
namespace {

constexpr float ACCELERATION = 5;
constexpr float ACCELERATION_DEVIATION = 1;
constexpr float kSpeedDeviation = 0.2f;
constexpr float ELASTIC_MAX_DURATION_SECONDS = 0.5f;
constexpr float ELASTIC_DECELERATION = 500;
constexpr float ELASTIC_MAX_AMPLITUDE = 0.112f;
constexpr float ELASTIC_AMPLITUDE_K = 0.5f;

// Even columns get 1, odd ones -1. An even column thus starts at 1.2 times the base speed and
// accelerates by 6, an odd one at 0.8 times and by 4.
float DeviationSign(Position cell) {
    return cell.x % 2 == 0 ? 1 : -1;
}

}  // namespace

float GetStartSpeedByPosition(Position cell, float secondsPerCell) {
    return GameplayViewSettings::CELL_SIZE / secondsPerCell * (1 + DeviationSign(cell) * kSpeedDeviation);
}

float GetAccelerationByPosition(Position cell) {
    return ACCELERATION + DeviationSign(cell) * ACCELERATION_DEVIATION;
}

// Distance covered is startSpeed * t + acceleration * t * t / 2; the halves cancel in the ratio.
// With a start speed of 2, an acceleration of 4 and a duration of 1, half the time gives 3 / 8 =
// 0.375 of the way. The duration must not be zero, which EaseRun checks.
float GetFallProgress(float time, float duration, float startSpeed, float acceleration) {
    return (2 * startSpeed + acceleration * time) * time / ((2 * startSpeed + acceleration * duration) * duration);
}

// The distance in which a constant deceleration stops the element, v * v / (2 * a). A speed of 5
// gives 25 / 1000 = 0.025; from about 10.6 on, the cap of 0.112 holds.
float GetElasticAmplitude(float landingSpeed) {
    return std::min(landingSpeed * landingSpeed / (2 * ELASTIC_DECELERATION), ELASTIC_MAX_AMPLITUDE);
}

// Each index halves the shift: an amplitude of 0.1 gives 0.1 at index 0 and 0.05 at index 1.
float GetElasticShift(float amplitude, int index) {
    return amplitude * std::pow(ELASTIC_AMPLITUDE_K, static_cast<float>(index));
}

// Proportional to the amplitude, so a bounce at the cap takes the full 0.5 seconds and one half as
// deep takes 0.25.
float GetElasticDurationSeconds(float amplitude) {
    return amplitude * ELASTIC_MAX_DURATION_SECONDS / ELASTIC_MAX_AMPLITUDE;
}

}  // namespace ElementFallAnimationHelper

namespace {

constexpr float TOLERANCE = 0.00001f;
constexpr std::array kElementFallSoundEffects{SoundEffect::ElementFall1, SoundEffect::ElementFall2,
                                              SoundEffect::ElementFall3};

// Solves length = startSpeed * t + acceleration * t * t / 2 for t. A length of 4 with a start
// speed of 2 and an acceleration of 4 gives (6 - 2) / 4 = 1 second. Depth is left out of the
// length, and the acceleration must not be zero.
float GetRunSeconds(const std::vector<Vec3>& points, float startSpeed, float acceleration) {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        length += glm::distance(Vec2(points[index - 1]), Vec2(points[index]));
    }
    return (std::sqrt(2 * acceleration * length + startSpeed * startSpeed) - startSpeed) / acceleration;
}

}  // namespace

ElementFallAnimation::ElementFallAnimation(IGameplayAnimationFactory& animationFactory,
                                           IGameplaySoundFactory& gameplaySoundFactory,
                                           ICommonTaskFactory& commonTaskFactory)
    : _animationFactory(animationFactory),
      _gameplaySoundFactory(gameplaySoundFactory),
      _commonTaskFactory(commonTaskFactory) {}

void ElementFallAnimation::Setup(const ElementFall& fall, IFieldView& fieldView, IRandomGenerator& viewRandomGenerator,
                                 IFallAnimationContext& fallAnimationContext, float fallDurationPerCellSeconds) {
    Require(fall.elementView, "elementView");
    _fall = fall;
    _fieldView = &fieldView;
    _viewRandomGenerator = &viewRandomGenerator;
    _fallAnimationContext = &fallAnimationContext;
    _fallDurationPerCellSeconds = fallDurationPerCellSeconds;
    _currentSpeed = 0;
    // An added element has no start cell of its own, so its path begins one step up from the
    // target. The path holds two waypoints from here on, which AddTargetPosition relies on.
    _path = {{fall.isAdded ? fall.targetPosition + Position::up() : fall.startPosition},
             {fall.targetPosition, fall.isPortal}};
    SetupComplete();
}

void ElementFallAnimation::AddTargetPosition(Position position, bool isPortal) {
    if (_path.size() < 2) {
        throw InvalidOperationException("Target positions can be added only while task is executing.");
    }
    const Waypoint& before = _path[_path.size() - 2];
    Waypoint& last = _path.back();
    // A step equal to the last one only moves the end: with (3,5) and (3,4) in the path, (3,3)
    // replaces (3,4). A portal's waypoint is never moved, since the teleport must end at that very
    // cell.
    if (!isPortal && !last.isPortal && position - last.cell == last.cell - before.cell) {
        last.cell = position;
    } else {
        _path.push_back({position, isPortal});
    }
    // A run ends before the next portal, so a new portal does not alter it. During a delay or a
    // teleport no run is executing, and the new waypoint waits in the path for TakeNextStep.
    if (!isPortal && _run.isExecuting()) {
        _run.Interrupt();
        StartRun();
    }
}

void ElementFallAnimation::DoExecuteIfSetup() {
    if (_fall.isAdded) {
        const Vec3 column = _fieldView->FieldPointToView(_path.front().cell);
        // Only the column comes from the path. The height is the field's own offset, and the first
        // run is measured from there because StartRun begins at the view's position.
        _fall.elementView->setPosition({column.x, _fieldView->elementFallVerticalOffset(), column.z});
    }
    if (_fall.delaySeconds > TOLERANCE) {
        ExecuteChildTask(_animationFactory.CreateDelay(_fall.delaySeconds),
                         Bind<&ElementFallAnimation::OnDelayed>(this));
    } else {
        TakeNextStep();
    }
}

void ElementFallAnimation::DoManagedDispose() {
    _fall = {};
    _path.clear();
    _run = nullptr;
}

void ElementFallAnimation::OnDelayed(const TaskResult& result) {
    if (CheckResultOrFail(result, AnimationErrorCode::DELAY_FAILED, "Delay failed in element fall animation",
                          Lang::animationErrorPlayFailedMsg)) {
        TakeNextStep();
    }
}

void ElementFallAnimation::TakeNextStep() {
    if (_path.size() < 2) {
        Land();
    } else if (_path[1].isPortal) {
        Teleport();
    } else {
        StartRun();
    }
}

void ElementFallAnimation::StartRun() {
    const Position cell = currentCell();
    // A restarted run, or one after a portal, keeps the speed already reached; the column's start
    // speed is only the lower bound.
    _startSpeed =
        std::max(_currentSpeed, ElementFallAnimationHelper::GetStartSpeedByPosition(cell, _fallDurationPerCellSeconds));
    _currentSpeed = _startSpeed;
    _acceleration = ElementFallAnimationHelper::GetAccelerationByPosition(cell);

    // The view's own position stands in for the front waypoint, since an interrupted run may have
    // stopped between cells.
    std::vector<Vec3> points{_fall.elementView->position()};
    for (std::size_t index = 1, length = fallLength(); index < length; ++index) {
        points.push_back(_fieldView->FieldPointToView(_path[index].cell));
    }
    // The speeds are in cells' units, so that a larger board takes no longer to fill.
    const float scale = _fieldView->scale();
    // Only the duration needs the scaled values. EaseRun uses the unscaled ones, because the scale
    // cancels out of the progress, and _currentSpeed stays comparable from run to run.
    const float seconds = GetRunSeconds(points, _startSpeed * scale, _acceleration * scale);
    const Ref<Sequence> sequence = Make<Sequence>();
    sequence->Append(
        TweenMoveThrough(*_fall.elementView, std::move(points), seconds, Bind<&ElementFallAnimation::OnWaypoint>(this))
            ->SetEase(Bind<&ElementFallAnimation::EaseRun>(this)));
    sequence->InsertCallback(seconds / 2, Bind<&ElementFallAnimation::DispatchReady>(this));

    const Ref<IAnimation> run = _animationFactory.CreateTweenAnimation(sequence, nullptr, true);
    // Set before execution, because OnRunComplete clears it: if the run completed within the call
    // below, a later assignment would bring back a finished run.
    _run = run;
    ExecuteChildTask(run, Bind<&ElementFallAnimation::OnRunComplete>(this));
}

// Besides easing, this keeps _currentSpeed up to date for a restart, a teleport or the landing. A
// run without length reports its end at once instead of dividing by zero.
float ElementFallAnimation::EaseRun(float time, float duration, float /*overshoot*/) {
    _currentSpeed = _startSpeed + _acceleration * time;
    return duration > 0 ? ElementFallAnimationHelper::GetFallProgress(time, duration, _startSpeed, _acceleration) : 1;
}

// With A, B and C in the path, reaching B drops A, as three waypoints are left in the run. At C
// only two are left, so B stays for OnStepComplete to drop.
void ElementFallAnimation::OnWaypoint(int index) {
    // The last waypoint of a run is taken off by its completion.
    if (index > 0 && fallLength() > 2) {
        _path.erase(_path.begin());
    }
}

void ElementFallAnimation::OnRunComplete(const TaskResult& result) {
    _run = nullptr;
    // The path keeps its front here, as the step was not finished. AddTargetPosition starts the
    // next run itself, and going on from here would start a second one.
    if (result.isInterrupted()) {
        return;
    }
    if (result.error()) {
        LogError(Concat("Fall animation failed: ", result.error()));
    }
    OnStepComplete(result, "Fall animation failed");
}

void ElementFallAnimation::Teleport() {
    // A fall may begin with a portal, before any run has set a speed. Without this, landing right
    // behind the portal would pass on a speed of 0, while the bounce needs a positive one.
    if (_currentSpeed <= 0) {
        _currentSpeed = ElementFallAnimationHelper::GetStartSpeedByPosition(currentCell(), _fallDurationPerCellSeconds);
    }
    const Ref<ITask> dispatchReady = _commonTaskFactory.CreateCall(Bind<&ElementFallAnimation::DispatchReady>(this));
    ExecuteChildTask(
        _fallAnimationContext->CreateTeleportAnimation(_fall.elementView, dispatchReady, _path[1].cell),
        Bind(this, [this](const TaskResult& result) { OnStepComplete(result, "Teleport animation failed"); }));
}

void ElementFallAnimation::OnStepComplete(const TaskResult& result, const char* failure) {
    if (CheckResultOrFail(result, AnimationErrorCode::PLAY_FAILED_UNKNOWN, failure,
                          Lang::animationErrorPlayFailedMsg)) {
        // The cell just reached becomes the front. After a failed check the path stays as it is
        // and no further step begins.
        _path.erase(_path.begin());
        TakeNextStep();
    }
}

void ElementFallAnimation::Land() {
    _gameplaySoundFactory.PlaySoundEffect(_viewRandomGenerator->GetRandom(kElementFallSoundEffects), 0);
    // The bounce is not a child task, so the fall succeeds without waiting for it.
    _animationFactory.PlayFallFadeAnimation(_fall.gameElementId, _currentSpeed);
    Succeed();
}

Position ElementFallAnimation::currentCell() const {
    return _fieldView->ViewPointToField(_fall.elementView->position());
}

std::size_t ElementFallAnimation::fallLength() const {
    // The search skips the front, which after a teleport is itself marked as a portal. The path
    // must not be empty.
    return std::find_if(_path.begin() + 1, _path.end(), [](const Waypoint& point) { return point.isPortal; }) -
           _path.begin();
}

void ElementFallFadeAnimation::Setup(Ref<SceneObject> elementView, float speed) {
    if (speed <= 0) {
        throw ArgumentException("speed should be positive.");
    }
    _elementView = Require(std::move(elementView), "elementView");
    _speed = speed;
    MarkAsCanInterrupted();
    SetupComplete();
}

void ElementFallFadeAnimation::DoExecuteIfSetup() {
    using namespace ElementFallAnimationHelper;
    // A landing speed of 10 gives an amplitude of 0.1: the view dips by 0.1, rises to 0.05 above
    // its place and settles, in about 0.45 seconds.
    const float amplitude = GetElasticAmplitude(_speed);
    // Read when the bounce starts, not at the set-up, and put back by OnComplete even if the
    // bounce is interrupted midway.
    _targetPosition = _elementView->position();
    const Vec3 lowest = _targetPosition - Vec3(0, GetElasticShift(amplitude, 0), 0);
    const Vec3 highest = _targetPosition + Vec3(0, GetElasticShift(amplitude, 1), 0);
    ExecuteChildTaskAndComplete(_animationFactory.CreateTweenAnimation(
        TweenMoveThrough(*_elementView, {lowest, highest, _targetPosition}, GetElasticDurationSeconds(amplitude))
            ->SetEase(Ease::OutQuad)));
}

void ElementFallFadeAnimation::OnComplete() {
    PoolableAnimation::OnComplete();
    if (_elementView) {
        _elementView->setPosition(_targetPosition);
    }
}

}  // namespace calverin
