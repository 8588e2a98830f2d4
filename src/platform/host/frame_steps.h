// Calls that come and go, such as those of enabled behaviours, made once a frame in a phase of their choice.
#pragma once

#include <map>
#include <vector>

#include "base/delegate.h"

namespace platform {

class Engine;
enum class FramePhase;

/// Steps run in the order added. One added during its phase waits for the next frame, one removed is not called again,
/// and what one throws is logged.
class FrameSteps {
public:
    explicit FrameSteps(Engine& engine);

    /// `phase` is `Animation`, `Followers` or `Meshes`.
    void Add(FramePhase phase, Action step);
    void Remove(FramePhase phase, const Action& step);

private:
    static void Run(std::vector<Action>& steps);

    /// A removed step leaves an empty place until its phase next ends.
    std::map<FramePhase, std::vector<Action>> _steps;
};

}  // namespace platform
