// How a level was asked for, carried from the play request to the running level.
#pragma once

namespace calverin {

struct PlayLevelParams {
    bool isReplay = false;
    /// Without the start-level window.
    bool autoStart = false;
    /// Without the window that shows the goals before play.
    bool skipGoals = false;

    bool operator==(const PlayLevelParams&) const = default;
};

}  // namespace calverin
