/*
 * Polls the engine's input on each update and raises press, release, click, drag and pinch events.
 * Nothing is raised until Setup has supplied the camera provider, which HitTest relies on. While
 * touches are active, drags and pinches come from the fingers; otherwise a held pointer drags. The
 * ignore sets carry over between updates what a finger has done since it came down.
 */
#include "presentation/views/input_view.h"

#include <algorithm>

#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/event_system.h"

namespace calverin {
namespace {

// The floor of 1 pixel keeps the pinch ratio in HandleTouches from dividing by zero when two
// fingers meet.
float FingerDistance(Vec2 first, Vec2 second) {
    return std::max(glm::distance(first, second), 1.0f);
}

}  // namespace

bool InputView::isEventInputEnabled() const {
    return engine().events().enabled();
}

void InputView::setEventInputEnabled(bool enabled) {
    engine().events().setEnabled(enabled);
}

void InputView::OnUpdate() {
    if (!_sceneViewController) {
        return;
    }
    const Input& input = engine().input();
    const Vec2 position = input.pointerPosition();
    if (input.wasPointerPressed()) {
        OnPress(position);
    } else if (input.wasPointerReleased()) {
        OnRelease(position);
    }
    if (input.isTouchActive()) {
        // Comes before HandleTouches, so that the ignore sets are up to date when touches are
        // judged.
        TrackFingers();
        HandleTouches();
    } else if (_mouseDown) {
        // Raised on each update while the pointer is held, even if it has not moved.
        onPointerDrag.Raise(Vec3(_lastMousePosition, 0), Vec3(position, 0));
    }
    if (input.wheel() != 0 && !IsOverUI(position)) {
        // Shares the event with the two-finger pinch, so listeners handle both in one way.
        onPinch.Raise(input.wheelPinch());
    }
    _lastMousePosition = position;
}

void InputView::OnPress(Vec2 position) {
    if (IsOverUI(position)) {
        return;
    }
    _mouseDown = true;
    // Resetting the last position as well makes the first drag after a press start here and not
    // where the pointer was an update earlier.
    _lastMouseDownPosition = _lastMousePosition = position;
    onMouseDown.Raise(HitTest(position));
}

void InputView::OnRelease(Vec2 position) {
    // Cleared before the UI check, so that a release over the UI ends the drag too.
    _mouseDown = false;
    if (IsOverUI(position)) {
        return;
    }
    const MouseButtonAction action = HitTest(position);
    onMouseUp.Raise(action);
    // The limit itself still counts: from (100, 100) to (112, 116) is exactly 20 pixels and
    // clicks. A canceled pointer raises the release but no click.
    if (!engine().input().wasPointerCanceled() && glm::distance(_lastMouseDownPosition, position) <= kMaxOffsetClick) {
        onMouseClick.Raise(action);
    }
}

void InputView::TrackFingers() {
    const Input& input = engine().input();
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Forgotten once the finger is gone, so that a later touch with the same id starts
            // afresh.
            _ignoreFingerIds.erase(touch.fingerId);
            _ignoreDragFingerIds.erase(touch.fingerId);
        } else if (touch.phase == TouchPhase::Began && IsOverUI(input.pointerPosition())) {
            _ignoreFingerIds.insert(touch.fingerId);
        }
    }
}

void InputView::HandleTouches() {
    const Touch* first = UsableTouch(0);
    if (!first) {
        return;
    }
    const Vec2 previous = first->position - first->delta;
    if (const Touch* second = UsableTouch(1)) {
        // When one finger of a pinch lifts, the other must not begin to drag the view; it stays
        // barred until it lifts as well.
        _ignoreDragFingerIds.insert({first->fingerId, second->fingerId});
        // The ratio of the new distance to the previous one: fingers that go from 100 to 150
        // pixels apart raise 1.5.
        onPinch.Raise(FingerDistance(first->position, second->position) /
                      FingerDistance(previous, second->position - second->delta));
    } else if (first->phase == TouchPhase::Moved && !_ignoreDragFingerIds.contains(first->fingerId)) {
        onPointerDrag.Raise(Vec3(previous, 0), Vec3(first->position, 0));
    }
}

const Touch* InputView::UsableTouch(std::size_t index) const {
    const std::vector<Touch>& touches = engine().input().touches();
    if (index >= touches.size()) {
        return nullptr;
    }
    const Touch& touch = touches[index];
    const bool isUnderWay = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    return isUnderWay && !_ignoreFingerIds.contains(touch.fingerId) ? &touch : nullptr;
}

// Without a camera or a hit, the action carries just the screen position.
MouseButtonAction InputView::HitTest(Vec2 screenPosition) const {
    MouseButtonAction action;
    action.screenPosition = Vec3(screenPosition, 0);
    const Ref<Camera> camera = _sceneViewController->FindLocationCamera();
    if (!camera) {
        return action;
    }
    if (const ColliderHit hit = engine().Get<ColliderWorld>().HitPoint(Vec2(camera->WorldPointAt(screenPosition)))) {
        action.position = Vec3(Vec2(hit.point), 0);
        action.viewsUnderMouse = hit.collider->object().GetComponentsInChildren<IView>();
    }
    return action;
}

bool InputView::IsOverUI(Vec2 screenPosition) const {
    return engine().events().IsOverUI(screenPosition);
}

void InputView::DoManagedDispose() {
    _sceneViewController = nullptr;
    _mouseDown = false;
    _ignoreFingerIds.clear();
    _ignoreDragFingerIds.clear();
    ClearGestureHandlers();
    View::DoManagedDispose();
}

}  // namespace calverin
