// The steering keys that are down now: `engine().Get<HeldKeys>()`. The window keeps them current; a test sets them.
#pragma once

namespace platform {

struct HeldKeys {
    /// -1, 0 or 1.
    int horizontal() const { return int{right} - int{left}; }
    int vertical() const { return int{up} - int{down}; }

    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool leftShift = false;
};

}  // namespace platform
