/*
 * Turns drags and pinches into a requested move and size change, which the next update consumes
 * and writes to the camera through the borders. Drags also leave velocity samples, and the first
 * update without a drag averages them into a fling that later updates slow down. Both gestures and
 * the update begin by comparing the camera with the view that the last update left, since springs,
 * pull and fling must not act on a view that the story has set.
 */
#include "story/camera/free_camera_movement.h"

#include "app/time/frame_clock.h"
#include "presentation/scene/camera/location_camera.h"

namespace calverin {
namespace {

// Seconds.
constexpr float VELOCITY_DATA_STORAGE_DURATION = 1;
// Weighs the newest sample 1 and one a second older 1/2, and keeps the divisor in `Coast` above
// zero.
constexpr float VELOCITY_DATA_WEIGHT_TIME_OFFSET = 1;
/// The share by which a pinch may pass the limits of the size.
constexpr float FREE_MOVEMENT_ZOOM_RELATIVE_SIZE_ALLOWANCE = 0.11f;
// World units a second.
constexpr float SECONDARY_BORDERS_BASE_VELOCITY = 12;
constexpr float INERTIAL_VELOCITY_MIN = 0.01f;
constexpr float SIZE_ELASTICITY_BASE_MODIFIER = 2.4f;
// Per second: a frame of 0.02 s leaves 1 - 0.12 = 0.88 of the velocity.
constexpr float INERTIAL_VELOCITY_FALLOFF_MODIFIER = -6;

}  // namespace

FreeCameraMovement::FreeCameraMovement(IEngineTimeManager& timeManager, ILocationCamera& camera)
    : _timeManager(timeManager), _camera(camera), _visibleArea(camera.moveBorders()) {}

void FreeCameraMovement::MovementDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition) {
    TakeStorysView();
    _isPlayersView = true;
    // Old point minus new, so the camera moves against the finger and the scene seems to follow
    // it.
    _requestedMove =
        Vec2(_camera.ScreenToWorldPoint(prevScreenPosition) - _camera.ScreenToWorldPoint(newScreenPosition));
    const float now = _timeManager.realtimeSinceStartupSeconds();
    // A frame of no length would divide by zero, so it gives a move but no sample.
    if (const float deltaTime = _timeManager.deltaTimeSeconds(); deltaTime > 0) {
        _velocityQueue.push_back({*_requestedMove / deltaTime, now});
    }
    // Samples stand in order of time, so the stale ones are at the front. A long drag is thus
    // flung by its last second alone.
    while (!_velocityQueue.empty() && _velocityQueue.front().time < now - VELOCITY_DATA_STORAGE_DURATION) {
        _velocityQueue.pop_front();
    }
}

void FreeCameraMovement::MovementZoom(float relativeDelta) {
    TakeStorysView();
    _isPlayersView = true;
    // Such a ratio cannot be divided by. It asks for no change of its own, yet still counts as a
    // pinch, which holds off the spring for this frame.
    if (relativeDelta <= 0) {
        _requestedSizeChange = _requestedSizeChange.value_or(0);
        return;
    }
    const float size = _camera.orthographicSize();
    const float least = _camera.freeMinSize() * (1 - FREE_MOVEMENT_ZOOM_RELATIVE_SIZE_ALLOWANCE);
    const float most = _camera.freeMaxSize() * (1 + FREE_MOVEMENT_ZOOM_RELATIVE_SIZE_ALLOWANCE);
    // Spreading the fingers shrinks the size. With limits of 3.6 and 7.2 the range is 3.204 to
    // 7.992, so size 5 at ratio 2 asks for 2.5, gets 3.204, and the change is -1.796.
    _requestedSizeChange = glm::clamp(size / relativeDelta, least, most) - size;
}

void FreeCameraMovement::MovementUpdate() {
    const float deltaTime = _timeManager.deltaTimeSeconds();
    // Taking the requests out empties them, so that a gesture is applied in one update only.
    const std::optional<Vec2> move = std::exchange(_requestedMove, {});
    const std::optional<float> sizeChange = std::exchange(_requestedSizeChange, {});

    TakeStorysView();
    _isPlayersView = _isPlayersView || move || sizeChange;
    float size = _camera.orthographicSize();
    const Vec2 start = _camera.position();
    if (sizeChange) {
        size += *sizeChange;
    } else if (_isPlayersView) {
        size += SizeSpring(size, deltaTime);
    }
    Vec2 target = start;
    if (move) {
        target += *move;
    } else {
        target += (_isPlayersView ? SecondaryBordersPull(start, size, deltaTime) : Vec2(0)) + Coast(deltaTime);
    }
    Apply(start, target, size);
    // Read back from the camera, because `Apply` may correct or refuse the move. Storing the
    // target would make the next comparison mistake that difference for a move by the story.
    _left = {Vec2(_camera.position()), _camera.orthographicSize()};
}

void FreeCameraMovement::TakeStorysView() {
    const std::pair now(Vec2(_camera.position()), _camera.orthographicSize());
    if (_left == now) {
        return;
    }
    // The story has moved the camera: its view is the one to keep, and a fling under way is spent.
    _left = now;
    _isPlayersView = false;
    _velocityQueue.clear();
    _inertialVelocity = Vec2(0);
}

float FreeCameraMovement::SizeSpring(float size, float deltaTime) const {
    const float step = deltaTime * SIZE_ELASTICITY_BASE_MODIFIER;
    // Moves towards the nearer limit by at most one step, and by nothing within the limits. At
    // size 7.9 with a limit of 7.2, a frame of 0.1 s gives -0.24.
    return glm::clamp(glm::clamp(size, _camera.freeMinSize(), _camera.freeMaxSize()) - size, -step, step);
}

Vec2 FreeCameraMovement::SecondaryBordersPull(Vec2 target, float size, float deltaTime) const {
    const float band = _camera.freeSecondaryBordersSize();
    if (band <= 0) {
        return Vec2(0);
    }
    // A view widened by the band is fitted inside the borders. How far it has to shift is how far
    // the real view intrudes into the band.
    const Vec2 pull =
        _visibleArea.FindPosition(target, target, LocationCameraHelper::HalfExtents(_camera, size + band)).position -
        target;
    const float step = deltaTime * SECONDARY_BORDERS_BASE_VELOCITY;
    // A pull of zero is never longer than the step, so it is never normalized.
    return glm::length(pull) > step ? glm::normalize(pull) * step : pull;
}

Vec2 FreeCameraMovement::Coast(float deltaTime) {
    // Samples remain only from a drag since the last coasting. They set the velocity once and are
    // cleared, and from then on it only decays.
    if (!_velocityQueue.empty()) {
        Vec2 sum{0};
        float weights = 0;
        for (const auto& [velocity, time] : _velocityQueue) {
            const float weight = 1 / (_velocityQueue.back().time + VELOCITY_DATA_WEIGHT_TIME_OFFSET - time);
            sum += velocity * weight;
            weights += weight;
        }
        _inertialVelocity = sum / weights;
        _velocityQueue.clear();
    }
    if (glm::length(_inertialVelocity) <= INERTIAL_VELOCITY_MIN) {
        return Vec2(0);
    }
    const Vec2 step = _inertialVelocity * deltaTime;
    // A very long frame stops the fling, and must not turn it round.
    _inertialVelocity *= std::max(1 + deltaTime * INERTIAL_VELOCITY_FALLOFF_MODIFIER, 0.0f);
    return step;
}

void FreeCameraMovement::Apply(Vec2 start, Vec2 target, float size) {
    const auto [found, isInside] =
        _visibleArea.FindPosition(start, target, LocationCameraHelper::HalfExtents(_camera, size));
    // The place was sought for this very size, so a refused place leaves the size unchanged too.
    if (!isInside) {
        LogUtil::Warn(
            Concat("Unable to find position to move camera to, initial pos: ", start, "; target pos: ", target),
            "FreeCameraMovement");
        return;
    }
    if (_visibleArea.IsOutside(found)) {
        LogUtil::Warn(Concat("Camera projected to move completely out of visible area, initial pos: ", start,
                             "; target pos: ", found, ". Latest verbose log: "),
                      "FreeCameraMovement");
        return;
    }
    _camera.setPosition({found, 0});
    _camera.setOrthographicSize(size);

    // The part of the fling that drove into a border is spent.
    const Vec2 correction = found - target;
    // Only the part pointing against the correction goes, so the view slides on along the border.
    // Velocity (3, 1) with correction (-0.5, 0) becomes (0, 1). Without a correction the product
    // is 0, and nothing is divided by it.
    if (const float against = glm::dot(_inertialVelocity, correction); against < 0) {
        _inertialVelocity -= correction * (against / glm::dot(correction, correction));
    }
}

}  // namespace calverin
