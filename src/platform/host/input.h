// The pointer, touches and keyboard as they stand in this frame. Positions are pixels, origin bottom left.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    /// Since the previous frame.
    Vec2 delta{0.0f};
};

enum class Key { Text, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab, Escape, Backquote };

/// A key that went down or repeats, or, as `Key::Text`, typed or pasted UTF-8.
struct KeyStroke {
    Key key = Key::Text;
    std::string text;
};

/// One event of the pointer, as it came: a move, or the press or release with its place among the moves.
struct PointerStep {
    enum Kind { Move, Press, Release };

    Kind kind = Move;
    Vec2 position{0.0f};
};

class Input {
public:
    /// The pinch of one notch of the wheel, away from the user.
    static constexpr float kPinchPerNotch = 1.1f;
    /// The most notches that one frame counts either way: more than any hand turns, few enough that the pinch stays a
    /// ratio that can be used.
    static constexpr float kMostNotches = 100;

    /// The pointer is the mouse with its left button, or the first finger.
    Vec2 pointerPosition() const { return _pointerPosition; }
    bool isPointerHeld() const { return _pointerHeld; }
    /// Never both in one frame: what comes faster is spread over the following frames.
    bool wasPointerPressed() const { return _pointerPressed; }
    bool wasPointerReleased() const { return _pointerReleased; }
    /// With a release: it was not the user's own, and must not count as a click.
    bool wasPointerCanceled() const { return _pointerCanceled; }
    /// What the pointer did in this frame, in order, so that a gesture quicker than a frame keeps its path. The last
    /// step stands where `pointerPosition` does; a frame in which the pointer did nothing has none.
    const std::vector<PointerStep>& pointerSteps() const { return _pointerSteps; }
    /// False before any input, and once the finger that was the pointer is gone.
    bool hasPointer() const { return _mouseSeen || _pointerFinger || _pointerReleased; }

    /// Whether the pointer was last moved by a finger, so that gestures are to be read from `touches`.
    bool isTouchActive() const { return _touchActive; }
    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& touches() const { return _touches; }

    /// This frame's notches, positive away from the user, within `kMostNotches`; a step that is no number is dropped.
    float wheel() const { return _wheel; }
    /// The wheel as a pinch: the ratio of the new distance between two fingers to the old, 1 at rest.
    float wheelPinch() const;

    const std::vector<KeyStroke>& keyStrokes() const { return _keyStrokes; }
    bool WasKeyPressed(Key key) const;

    // For the host and for tests. What is sent shows, in order, from the next frame on.

    void SendMouseMove(Vec2 position);
    void SendMouseDown(Vec2 position);
    void SendMouseUp(Vec2 position);
    void SendTouch(int fingerId, TouchPhase phase, Vec2 position);
    void SendWheel(float notches);
    void SendKey(Key key);
    void SendText(std::string text);
    /// Lets go of the button and all fingers, as when the focus is lost.
    void SendCancel();

private:
    friend class Engine;

    struct MouseEvent {
        Vec2 position;
        std::optional<bool> button;
    };
    struct WheelEvent {
        float notches;
    };
    struct CancelEvent {};

    void BeginFrame();
    /// Each returns false, changing nothing, when the event has to wait for the next frame.
    bool Apply(const MouseEvent& event);
    bool Apply(const Touch& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyStroke& event);
    bool Apply(const CancelEvent& event);
    bool BeginTouch(const Touch& event);
    /// Moves the pointer, presses or lets go of it, and notes the step.
    void MovePointer(Vec2 position, bool held);
    bool pointerSwitched() const { return _pointerPressed || _pointerReleased; }

    std::deque<std::variant<MouseEvent, Touch, WheelEvent, KeyStroke, CancelEvent>> _queue;
    std::vector<PointerStep> _pointerSteps;
    std::vector<Touch> _touches;
    std::vector<KeyStroke> _keyStrokes;
    std::optional<int> _pointerFinger;
    Vec2 _pointerPosition{0.0f};
    float _wheel = 0;
    bool _pointerHeld = false;
    bool _pointerPressed = false;
    bool _pointerReleased = false;
    bool _pointerCanceled = false;
    bool _mouseSeen = false;
    bool _touchActive = false;
};

}  // namespace platform
