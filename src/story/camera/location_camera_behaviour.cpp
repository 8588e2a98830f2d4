/*
 * Keeps a location camera's zoom, sizes and iso position, and lends it to the player through a
 * `FreeCameraMovement` that exists only while free movement is allowed. Zoom is the default size
 * divided by the current size, so refitting to another screen shape changes the default size and
 * restores the zoom. The template's sizes serve until the largest size is first asked for; from
 * then on a change of screen fits them anew. Gestures are only passed on, and the late update
 * applies them.
 */
#include "story/camera/location_camera_behaviour.h"

#include <algorithm>

#include "app/engine/entity_behaviour_util.h"
#include "platform/scene/fields.h"
#include "presentation/views/iso/iso_view.h"

namespace calverin {

void LocationCameraBehaviour::DescribeFields(FieldList& fields) {
    CameraBehaviour::DescribeFields(fields);
    fields.Add("defaultSize", &LocationCameraBehaviour::_defaultSize).Required();
    fields.Add("moveBorders", &LocationCameraBehaviour::_moveBorders);
    fields.Add("minSize", &LocationCameraBehaviour::_minSize);
    fields.Add("maxSize", &LocationCameraBehaviour::_maxSize);
    fields.Add("secondaryBordersSize", &LocationCameraBehaviour::_secondaryBordersSize);
    fields.Add("isoWorld", &LocationCameraBehaviour::_isoWorld);
    fields.Add("isFree", &LocationCameraBehaviour::_isFree);
}

// Size is the inverse of zoom: default size 5 at zoom 2 gives 2.5. A zoom of zero or less means
// the default size.
void LocationCameraBehaviour::setZoom(float zoom) {
    if (GetCamera()) {
        setOrthographicSize(zoom > 0 ? defaultSize() / zoom : defaultSize());
    }
}

Vec3 LocationCameraBehaviour::isoPosition() const {
    return _lastPosition == position() ? _isoPosition : _isoWorld->ScreenToIso(position());
}

void LocationCameraBehaviour::setIsoPosition(const Vec3& isoPosition) {
    setPosition({_isoWorld->IsoToScreen(isoPosition), position().z});
    _isoPosition = isoPosition;
    // Read back from the object, so that the exact comparison in `isoPosition` holds until
    // something else moves the camera.
    _lastPosition = position();
}

float LocationCameraBehaviour::freeMinSize() const {
    const float least =
        (_minSize > 0 ? _minSize : FREE_MOVEMENT_DEFAULT_MIN_SIZE) * NarrowScale() * BeyondWidestScale();
    // Limits that crossed would leave a pinch no range, and the spring would hold the view at the largest size.
    return std::min(least, LargestSize());
}

float LocationCameraBehaviour::freeMaxSize() {
    // The first call may also resize the camera, which is why this getter is not const.
    if (!_fit) {
        FitToScreen();
    }
    return _fit->maxSize;
}

void LocationCameraBehaviour::FitToScreen() {
    // A wider screen than 16:9 sees no more of the location's width, and a narrower one down to 4:3 no less: it sees
    // what a 16:9 screen sees, and more of the night above and below. A taller one sees the height of a 4:3 view.
    ShapeFit fit{.defaultSize = _defaultSize * NarrowScale(), .maxSize = LargestSize()};
    // The first fit that lowers the default size starts the camera at it; a later one keeps the zoom that play left.
    const bool isLowered = fit.maxSize < fit.defaultSize;
    // At aspect 3.2 a template maximum of 7.2 shrinks to 4, so a default size of 5 comes down to 4
    // as well.
    fit.defaultSize = std::min(fit.defaultSize, fit.maxSize);

    // This and the ratio below must be worked out before `_fit` is replaced, since `zoom` and
    // `defaultSize` read the old fit until then.
    const float zoomNow = !_fit && isLowered ? 1 : zoom();
    const float resized = fit.defaultSize / defaultSize();
    _fit = fit;
    // The zoom is 0 when there is no camera to resize.
    if (zoomNow > 0) {
        setZoom(zoomNow);
    }
    // The hold stores sizes and not zooms, so they have to be scaled by the same ratio as the
    // default size.
    if (_dialogFramingHold) {
        _dialogFramingHold->storySize *= resized;
        _dialogFramingHold->framedSize *= resized;
    }
}

void LocationCameraBehaviour::OnScreenChanged() {
    // Before the first fit there is nothing to renew: `freeMaxSize` will fit to whatever shape the
    // screen has by then.
    if (_fit) {
        FitToScreen();
    }
}

void LocationCameraBehaviour::HoldConversationPicture(bool isHeld) {
    const Ref<Camera> camera = GetCamera();
    const float widest = isHeld ? kWidestLocationAspect : 0;
    // Asking again for the state already held returns here, so it causes no new fit.
    if (!camera || camera->widestAspect() == widest) {
        return;
    }
    camera->setWidestAspect(widest);
    OnScreenChanged();
}

float LocationCameraBehaviour::WideScale() const {
    return ShortnessPast(16.0f / 9);
}

float LocationCameraBehaviour::BeyondWidestScale() const {
    return ShortnessPast(kWidestLocationAspect);
}

float LocationCameraBehaviour::ShortnessPast(float widest) const {
    const float shape = aspect();
    // A 32:9 screen measured against 16:9 gives 0.5.
    return shape > widest ? widest / shape : 1;
}

float LocationCameraBehaviour::LargestSize() const {
    return (_maxSize > 0 ? _maxSize : FREE_MOVEMENT_DEFAULT_MAX_SIZE) * WideScale() * NarrowScale();
}

float LocationCameraBehaviour::NarrowScale() const {
    return LocationCameraHelper::NarrowScale(aspect());
}

bool LocationCameraBehaviour::IsViewInScreenRect(const IIsoView& view, float widthRatio, float heightRatio) const {
    const Vec3 point = GetCamera()->WorldToViewportPoint(view.position());
    LogUtil::Warn(Concat("[POS IN SCREEN RECT] x: ", point.x, " - y: ", point.y), typeName());
    // The ratios are margins, as shares of the viewport: 0.1 accepts 0.1 to 0.9 along that axis,
    // and more than 0.5 accepts nothing.
    return point.x >= widthRatio && point.x <= 1 - widthRatio && point.y >= heightRatio && point.y <= 1 - heightRatio;
}

std::optional<Vec3> LocationCameraBehaviour::CheckIntersectionWithMapBorders(const Vec3& toPosition,
                                                                             float toZoom) const {
    // The borders are tested with the view as it will be at the new zoom, not as it is now. Where
    // no place is found, the result is empty.
    const std::optional<Vec2> inside =
        LocationCameraHelper::MoveInside(_moveBorders, toPosition, HalfExtentsAt(toZoom));
    return inside ? std::optional(Vec3(*inside, toPosition.z)) : std::nullopt;
}

float LocationCameraBehaviour::ZoomInsideMapBordersByTarget(const Vec3& toPosition, float toZoom) const {
    const Vec2 halfExtents = HalfExtentsAt(toZoom);
    const auto crossing = LocationCameraHelper::CheckBorders(_moveBorders, toPosition, halfExtents);
    const float halfDiagonal = glm::length(Vec3(halfExtents, toPosition.z));
    // The view's extents shrink as the zoom grows, so the zoom rises until the half diagonal is
    // shorter by the depth of the crossing. With a half diagonal of 10, a depth of 2 turns zoom 1
    // into 1.25. A depth that reached the half diagonal would make the divisor zero or negative,
    // so the zoom then stays.
    return crossing && crossing->depth < halfDiagonal ? halfDiagonal * toZoom / (halfDiagonal - crossing->depth)
                                                      : toZoom;
}

void LocationCameraBehaviour::SetupFreeMovement(IEngineTimeManager& timeManager) {
    _timeManager = &timeManager;
    UpdateFreeMovement();
}

void LocationCameraBehaviour::ToggleFreeMovement(bool enable) {
    // Remembered even before `SetupFreeMovement`, which then takes it into account.
    _isFreeMovementToggled = enable;
    UpdateFreeMovement();
}

void LocationCameraBehaviour::FreeMovementDrag(const Vec3& prevScreenPosition, const Vec3& newScreenPosition) {
    if (_freeMovement && isActiveInHierarchy()) {
        _freeMovement->MovementDrag(prevScreenPosition, newScreenPosition);
    }
}

// The zoom that the player pinches to is the one that the story's next move keeps.
void LocationCameraBehaviour::FreeMovementZoom(float relativeDelta) {
    if (_freeMovement && isActiveInHierarchy()) {
        _zoomBeforeFraming.reset();
        _freeMovement->MovementZoom(relativeDelta);
    }
}

void LocationCameraBehaviour::OnAwake() {
    // The scene is searched only if the template's field named no world.
    if (!_isoWorld && !(_isoWorld = EntityBehaviourUtil::GetEntityBehaviour<IsoWorld>(Inactive::Skip))) {
        LogUtil::Error("IsoWorld not found!", typeName());
    }
}

void LocationCameraBehaviour::OnLateUpdate() {
    if (_freeMovement) {
        _freeMovement->MovementUpdate();
    }
}

Vec2 LocationCameraBehaviour::HalfExtentsAt(float zoom) const {
    // Here a zoom of zero or less means the current size, whereas `setZoom` takes it as the
    // default size.
    return LocationCameraHelper::HalfExtents(*this, zoom > 0 ? defaultSize() / zoom : orthographicSize());
}

void LocationCameraBehaviour::UpdateFreeMovement() {
    const bool isWanted = _isFree && _timeManager && _isFreeMovementToggled;
    // Leaving a running movement alone keeps its fling and its record of the last view. A newly
    // made one has no such record, so it treats the present view as the story's.
    if (isWanted == _freeMovement.has_value()) {
        return;
    }
    if (isWanted) {
        _freeMovement.emplace(*_timeManager, *this);
    } else {
        _freeMovement.reset();
    }
    // Asked for before the size is read, because the first call may fit the camera to the screen
    // and change that size.
    const float maxSize = freeMaxSize();
    if (orthographicSize() < freeMinSize() || orthographicSize() > maxSize) {
        LogUtil::Warn(
            "Camera size is out of allowed free movement size bounds, you probably forgot to change the camera "
            "settings. Or move it inside the borders",
            typeName());
    }
}

void LocationCameraBehaviour::DoManagedDispose() {
    // The movement refers to this camera and the time manager, so it goes first.
    _freeMovement.reset();
    _moveBorders.clear();
    _isoWorld = nullptr;
    _timeManager = nullptr;
    _targetIsoPosition.reset();
    _zoomBeforeFraming.reset();
    _dialogFramingHold.reset();
    CameraBehaviour::DoManagedDispose();
}

}  // namespace calverin
