/*
 * Runs a list of steps per phase from one engine hook each; the hooks refer to `_steps`, so this
 * object must outlive their last run.
 */
#include "platform/host/frame_steps.h"

#include <algorithm>
#include <utility>

#include "platform/host/engine.h"
#include "platform/host/guard.h"

namespace platform {

FrameSteps::FrameSteps(Engine& engine) {
    for (const FramePhase phase : {FramePhase::Animation, FramePhase::Followers, FramePhase::Meshes}) {
        engine.AddHook(phase, [&steps = _steps[phase]] { Run(steps); });
    }
}

void FrameSteps::Add(FramePhase phase, Action step) {
    _steps.at(phase).push_back(std::move(step));
}

void FrameSteps::Remove(FramePhase phase, const Action& step) {
    std::vector<Action>& steps = _steps.at(phase);
    // Blanked, not erased: if step 0 removed itself during a run, step 1 would move to index 0 and
    // be skipped.
    std::replace(steps.begin(), steps.end(), step, Action());
}

void FrameSteps::Run(std::vector<Action>& steps) {
    for (size_t index = 0, count = steps.size(); index < count; ++index) {
        Guarded(steps[index]);
    }
    std::erase_if(steps, [](const Action& step) { return !step; });
}

}  // namespace platform
