/*
 * Turns queued events into a pointer, touch, wheel and key state that holds still for one frame.
 * The Send methods only append to the queue; BeginFrame resets what lasts a single frame and then
 * applies events from the front until one refuses. The refused event and those behind it stay
 * queued, so their order survives from frame to frame. Mouse and finger events that drive the
 * pointer meet in MovePointer, which keeps the held state, the press and release flags and the
 * steps in agreement.
 */
#include "platform/host/input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

float Input::wheelPinch() const {
    // Two notches give 1.1 * 1.1 = 1.21, and one notch back gives about 0.91.
    return std::pow(kPinchPerNotch, _wheel);
}

bool Input::WasKeyPressed(Key key) const {
    return std::any_of(_keyStrokes.begin(), _keyStrokes.end(), [key](const KeyStroke& s) { return s.key == key; });
}

void Input::SendMouseMove(Vec2 position) {
    _queue.emplace_back(MouseEvent{position, std::nullopt});
}

void Input::SendMouseDown(Vec2 position) {
    _queue.emplace_back(MouseEvent{position, true});
}

void Input::SendMouseUp(Vec2 position) {
    _queue.emplace_back(MouseEvent{position, false});
}

void Input::SendTouch(int fingerId, TouchPhase phase, Vec2 position) {
    _queue.emplace_back(Touch{.fingerId = fingerId, .phase = phase, .position = position});
}

void Input::SendWheel(float notches) {
    _queue.emplace_back(WheelEvent{notches});
}

void Input::SendKey(Key key) {
    _queue.emplace_back(KeyStroke{key, {}});
}

void Input::SendText(std::string text) {
    _queue.emplace_back(KeyStroke{Key::Text, std::move(text)});
}

void Input::SendCancel() {
    _queue.emplace_back(CancelEvent{});
}

void Input::BeginFrame() {
    _pointerPressed = _pointerReleased = _pointerCanceled = false;
    _wheel = 0;
    _keyStrokes.clear();
    _pointerSteps.clear();
    // A lifted touch has had its one frame in the list by now.
    std::erase_if(_touches, IsLifted);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0.0f);
    }
    // A press and release sent together take two frames: the press sets the switch flag, so the
    // release returns false and waits for the next call.
    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
}

bool Input::Apply(const MouseEvent& event) {
    // Moves wait too, so that a press or release is seen exactly where it happened.
    if (pointerSwitched()) {
        return false;
    }
    // A finger that is the pointer keeps it; one that came while the mouse was held leaves it to the mouse.
    if (!_pointerFinger) {
        _mouseSeen = true;
        _touchActive = false;
        // A plain move has no button value and so keeps the held state.
        MovePointer(event.position, event.button.value_or(_pointerHeld));
    }
    return true;
}

bool Input::Apply(const Touch& event) {
    const auto touch =
        std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (touch == _touches.end()) {
        // Moves and lifts of an unknown finger are used up without effect, such as those that
        // follow a cancel.
        return event.phase != TouchPhase::Began || BeginTouch(event);
    }
    // A finger that began in this frame shows Began until the next one, and a reused id waits
    // until its old entry is erased.
    if (touch->phase == TouchPhase::Began || IsLifted(*touch)) {
        return false;
    }
    // Several moves add up: from x 10 to 14 to 12 leaves a delta of 2.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (IsLifted(event)) {
        touch->phase = event.phase;
    } else if (touch->delta != Vec2(0.0f)) {
        touch->phase = TouchPhase::Moved;
    }
    if (_pointerFinger == event.fingerId) {
        if (IsLifted(event)) {
            _pointerFinger.reset();
            _pointerCanceled = event.phase == TouchPhase::Canceled;
        }
        MovePointer(event.position, _pointerFinger.has_value());
    }
    return true;
}

bool Input::BeginTouch(const Touch& event) {
    // Only a finger that lands while no other is down can become the pointer; later ones are just
    // listed.
    if (!_pointerHeld && std::all_of(_touches.begin(), _touches.end(), IsLifted)) {
        if (pointerSwitched()) {
            return false;
        }
        _mouseSeen = false;
        _touchActive = true;
        _pointerFinger = event.fingerId;
        MovePointer(event.position, true);
    }
    _touches.push_back(event);
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    // One NaN would otherwise stay in the sum for the rest of the frame.
    if (std::isfinite(event.notches)) {
        _wheel = std::clamp(_wheel + event.notches, -kMostNotches, kMostNotches);
    }
    return true;
}

bool Input::Apply(const KeyStroke& event) {
    _keyStrokes.push_back(event);
    return true;
}

bool Input::Apply(const CancelEvent&) {
    if (pointerSwitched()) {
        return false;
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Canceled;
    }
    _pointerFinger.reset();
    // Without a held pointer there is no release to mark as canceled.
    _pointerCanceled = _pointerHeld;
    if (_pointerHeld) {
        MovePointer(_pointerPosition, false);
    }
    return true;
}

void Input::MovePointer(Vec2 position, bool held) {
    PointerStep::Kind kind = PointerStep::Move;
    if (held != _pointerHeld) {
        _pointerHeld = held;
        (held ? _pointerPressed : _pointerReleased) = true;
        kind = held ? PointerStep::Press : PointerStep::Release;
    }
    _pointerPosition = position;
    _pointerSteps.push_back({kind, position});
}

}  // namespace platform
